// The page keeps nothing and connects nowhere, and goes full screen with
// the screen enlarged where the child clicks it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage, screen, dialog, button, toMenu, PAGE, TITLE, MENU } from './lib.mjs';
import { pathToFileURL } from 'node:url';

test('no request beyond the page and nothing stored after a tour', async () => {
    await withPage(async (page, run) => {
        await button(page, 'INFO');
        await dialog(page, 'Informazioni').getByRole('button', { name: 'OK' }).click();
        await toMenu(page);
        for (const entry of ['ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )', 'TABELLINE DI PRODOTTI ( entro 81)']) {
            await button(page, entry);
            await screen(page, MENU).waitFor({ state: 'detached' });
            await page.getByRole('button', { name: /^TORNA A(L)? MENU/ }).first().click();
            await screen(page, MENU).waitFor();
        }
        assert.deepEqual(run.requests, [pathToFileURL(PAGE).href]);
        const stored = await page.evaluate(async () => ({
            cookie: document.cookie,
            local: localStorage.length,
            session: sessionStorage.length,
            databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
            caches: (await caches.keys().catch(() => [])).length,
        }));
        assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0, caches: 0 });
        assert.deepEqual(await run.context.cookies(), []);
        // The page's policy forbids any connection.
        const blocked = await page.evaluate(() =>
            fetch('data:text/plain,x').then(() => false, () => true));
        assert.equal(blocked, true);
        // Those are the browser's reports of the refusal.
        const refused = run.errors.filter((e) => e.includes('data:text/plain,x'));
        assert.ok(refused.length > 0);
        run.errors.splice(0, run.errors.length, ...run.errors.filter((e) => !refused.includes(e)));
    });
});

test('full screen enlarges the screen, and a click lands at the enlarged place', async () => {
    await withPage(async (page) => {
        const before = await page.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA' }).boundingBox();
        await page.getByRole('button', { name: 'Schermo intero' }).click();
        await page.waitForFunction(() => document.fullscreenElement !== null);
        await page.waitForFunction(() => document.documentElement.classList.contains('intero'));
        const after = await page.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA' }).boundingBox();
        assert.ok(after.width > before.width * 1.1, `enlarged: ${before.width} → ${after.width}`);
        await page.mouse.click(after.x + after.width / 2, after.y + after.height / 2);
        await screen(page, MENU).waitFor();
        // F11 again gives back the fixed size.
        await page.keyboard.press('F11');
        await page.waitForFunction(() => document.fullscreenElement === null);
        // The page lays itself out again at the change's event, which may
        // come a moment after the element is gone.
        let width = 0;
        for (let tries = 0; tries < 40 && width !== 792; ++tries) {
            if (tries) await page.waitForTimeout(50);
            width = Math.round((await screen(page, MENU).boundingBox()).width);
        }
        assert.equal(width, 792);
    }, { viewport: { width: 1280, height: 900 } });
});
