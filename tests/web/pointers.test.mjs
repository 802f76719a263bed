// What the pointer shows: the program's hand over an entry, the arrow over
// bare board and over a screen disabled behind its dialog, a tooltip over a
// picture that has one once the mouse rests there, and the dragged bead's own picture.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage, dialog, button, toMenu } from './lib.mjs';

async function pointAt(page, locator) {
    const box = await locator.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
}
// How long the mouse rests before a tooltip shows.
const REST = 700;
const cursor = (page) => page.locator('#schermo').evaluate((e) => e.style.cursor);

test('the hand, the arrow and a tooltip', async () => {
    await withPage(async (page) => {
        const entry = page.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA' });
        await pointAt(page, entry);
        assert.match(await cursor(page), /^url\("data:image\/png;base64,.*\) 10 2, pointer$/);
        await page.mouse.move(5, 5);
        await page.mouse.move(300, 120);
        assert.equal(await cursor(page), 'default');
        await button(page, 'INFO');
        await dialog(page, 'Informazioni').waitFor();
        await pointAt(page, page.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA', includeHidden: true }));
        assert.equal(await cursor(page), 'default');
        await dialog(page, 'Informazioni').getByRole('button', { name: 'OK' }).click();

        await toMenu(page);
        await button(page, "I NUMERI ENTRO 1000 CON L'AIUTO DELL'ABACO");
        const picture = "DEVI RAPPRESENTARE SULL'ABACO I NUMERI IN LETTERE E IN CIFRE";
        const target = page.getByRole('button', { name: picture });
        const tip = page.getByRole('tooltip');
        // The tooltip waits for the mouse to rest (ui::WindowInput::kTooltipDelayMs),
        // as on the desktop, on the page's own clock, stopped but when the test moves it.
        await page.clock.install();
        await page.clock.pauseAt(Date.now() + 1000);
        const rest = async () => {
            await page.clock.runFor(REST - 20);
            assert.equal(await tip.isVisible(), false, 'the tooltip waits');
            await page.clock.runFor(20);
            await tip.waitFor();
            assert.equal(await tip.textContent(), picture);
        };
        await pointAt(page, target);
        await rest();
        // A modifier key leaves it; any other key takes it away, as a press does.
        await page.keyboard.press('Shift');
        assert.equal(await tip.isVisible(), true);
        await page.keyboard.press('F2');
        await tip.waitFor({ state: 'hidden' });
        const box = await target.boundingBox();
        await page.mouse.move(box.x + box.width / 2 + 2, box.y + box.height / 2);
        await rest();
        await page.mouse.down({ button: 'right' });
        await tip.waitFor({ state: 'hidden' });
        await page.mouse.up({ button: 'right' });
        // It goes when the pointer moves where there is none, and on its own.
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await rest();
        await page.mouse.move(5, 5);
        await tip.waitFor({ state: 'hidden' });
        await pointAt(page, target);
        await rest();
        await page.clock.runFor(10000);
        await tip.waitFor({ state: 'hidden' });
    });
});

test('a dragged bead is the pointer', async () => {
    await withPage(async (page) => {
        await toMenu(page);
        await button(page, "I NUMERI ENTRO 1000 CON L'AIUTO DELL'ABACO");
        await button(page, "DEVI RAPPRESENTARE SULL'ABACO I NUMERI IN LETTERE E IN CIFRE");
        await button(page, '100');
        await button(page, "FORMA SULL'ABACO LA QUANTITÀ CHE TI DÒ");
        await pointAt(page, page.getByRole('img', { name: 'pallina blu delle unità' }).first());
        await page.mouse.down();
        await page.mouse.move(400, 300, { steps: 3 });
        assert.match(await cursor(page), /^url\("data:image\/png;base64,.*\) \d+ \d+, move$/);
        await page.mouse.up();
        assert.doesNotMatch(await cursor(page), /move$/);
    });
});
