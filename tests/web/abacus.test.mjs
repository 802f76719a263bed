// A bead dragged onto its rod on the abacus, with the mouse and with a
// finger.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage, screen, button, texts, toMenu, MENU } from './lib.mjs';

async function toBuilding(page) {
    await toMenu(page);
    await button(page, "I NUMERI ENTRO 1000 CON L'AIUTO DELL'ABACO");
    await screen(page, MENU).waitFor({ state: 'detached' });
    await button(page, "DEVI RAPPRESENTARE SULL'ABACO I NUMERI IN LETTERE E IN CIFRE");
    // Numbers within 100, and one asked.
    await button(page, '100');
    await button(page, "FORMA SULL'ABACO LA QUANTITÀ CHE TI DÒ");
}

function centre(box) {
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Where the unit beads stand, and the rod of the units.
async function places(page) {
    const beads = await page.getByRole('img', { name: 'pallina blu delle unità' }).evaluateAll((all) =>
        all.map((e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; }));
    const rod = await page.getByRole('img', { name: 'asta delle unità' }).boundingBox();
    return { beads, rod };
}

function onRod(beads, rod) {
    return beads.filter((b) => Math.abs(centre(b).x - centre(rod).x) < b.width).length;
}

test('a bead dragged onto its rod with the mouse', async () => {
    await withPage(async (page) => {
        await toBuilding(page);
        const { beads, rod } = await places(page);
        assert.equal(onRod(beads, rod), 0);
        const from = centre(beads[0]);
        const to = centre(rod);
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps: 8 });
        await page.mouse.up();
        await page.waitForFunction(() => true);
        const after = await places(page);
        assert.equal(onRod(after.beads, after.rod), 1);
    });
});

test('a bead dragged onto its rod with a finger', async () => {
    await withPage(async (page) => {
        await toBuilding(page);
        const cdp = await page.context().newCDPSession(page);
        const { beads, rod } = await places(page);
        const from = centre(beads[0]);
        const to = centre(rod);
        const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
            type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
        await touch('touchStart', from);
        for (let i = 1; i <= 8; ++i) {
            await touch('touchMove', { x: from.x + (to.x - from.x) * i / 8, y: from.y + (to.y - from.y) * i / 8 });
        }
        await touch('touchEnd', to);
        await page.waitForTimeout(200);
        const after = await places(page);
        assert.equal(onRod(after.beads, after.rod), 1);
    }, { hasTouch: true });
});

// Drags beads of one colour, one by one, onto their rod.
async function dragBeads(page, bead, rodName, count) {
    for (let i = 0; i < count; ++i) {
        const rod = await page.getByRole('img', { name: rodName }).boundingBox();
        const all = await page.getByRole('img', { name: bead }).evaluateAll((list) =>
            list.map((e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; }));
        const free = all.find((b) => Math.abs(centre(b).x - centre(rod).x) >= b.width);
        const from = centre(free);
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        // Near the top of the rod, above the beads already on it.
        await page.mouse.move(centre(rod).x, rod.y + 10, { steps: 4 });
        await page.mouse.up();
    }
}

test('a number built on the abacus right, then wrong', async () => {
    await withPage(async (page) => {
        await toBuilding(page);
        for (const extra of [0, 1]) {
            if (extra) await button(page, "FORMA SULL'ABACO LA QUANTITÀ CHE TI DÒ");
            // The number asked, a digit under each rod.
            const t = await texts(page);
            const n = Number(t.Label47 || 0) + 10 * Number(t.Label48 || 0) + 100 * Number(t.Label49 || 0);
            const units = extra ? (n % 10 === 9 ? 8 : n % 10 + 1) : n % 10;
            await dragBeads(page, 'pallina blu delle unità', 'asta delle unità', units);
            await dragBeads(page, 'pallina rossa delle decine', 'asta delle decine', Math.floor(n / 10) % 10);
            await dragBeads(page, 'pallina verde delle centinaia', 'asta delle centinaia', Math.floor(n / 100) % 10);
            await button(page, 'CONTROLLO');
            await page.getByRole('img', { name: extra ? 'risposta sbagliata' : 'risposta giusta' }).waitFor();
        }
    });
});
