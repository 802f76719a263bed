// Keys as keyboards send them: the digit row of a French keyboard, whose
// digits need Shift (its codes are still Digit0 … Digit9), and a key held
// down, whose repeats type once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage, screen, button, texts, toMenu, MENU } from './lib.mjs';

// A key as the browser gets it from the keyboard: its physical code, the
// character the layout makes of it, and the modifiers (8: Shift).
async function sendKey(cdp, { code, key, keyCode, modifiers = 0, repeats = 0 }) {
    const base = { code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers };
    const text = key.length === 1 ? key : '';
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...base, text, unmodifiedText: text });
    for (let i = 0; i < repeats; ++i) {
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...base, text, unmodifiedText: text, autoRepeat: true });
    }
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
}

const SHIFT = { code: 'ShiftLeft', key: 'Shift', keyCode: 16 };

test('digits typed on a French keyboard, with Shift, are judged', async () => {
    await withPage(async (page) => {
        const cdp = await page.context().newCDPSession(page);
        await toMenu(page);
        await button(page, 'NUMERI IN CIFRE ENTRO 99');
        await screen(page, MENU).waitFor({ state: 'detached' });
        // Numbers below 1: the number asked is 0.
        await page.getByRole('textbox', { name: 'numeri entro' }).click();
        await page.keyboard.type('1');
        for (const [key, face] of [['0', 'risposta giusta'], ['7', 'risposta sbagliata']]) {
            await button(page, 'DAMMI IL NUMERO IN LETTERE');
            await page.getByRole('textbox', { name: 'numero in cifre' }).click();
            await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...SHIFT, windowsVirtualKeyCode: 16, modifiers: 8 });
            await sendKey(cdp, { code: 'Digit' + key, key, keyCode: 48 + Number(key), modifiers: 8 });
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...SHIFT, windowsVirtualKeyCode: 16 });
            await page.getByRole('img', { name: face }).waitFor();
            assert.equal(await page.getByRole('textbox', { name: 'numero in cifre' }).textContent(), key);
        }
    });
});

test('a digit held down in a column box is typed and judged once', async () => {
    await withPage(async (page) => {
        const cdp = await page.context().newCDPSession(page);
        await toMenu(page);
        await button(page, 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
        await screen(page, MENU).waitFor({ state: 'detached' });
        await button(page, 'DAMMI I NUMERI');
        const t = await texts(page);
        const units = String(Number(t.Label11) + Number(t.Label13));
        await page.getByRole('textbox', { name: 'unità' }).click();
        await sendKey(cdp, { code: 'Digit' + units, key: units, keyCode: 48 + Number(units), repeats: 20 });
        await page.waitForTimeout(300);
        assert.equal(await page.getByRole('textbox', { name: 'unità' }).textContent(), units);
        assert.equal(await page.getByRole('textbox', { name: 'decine' }).textContent(), '');
        assert.equal(await page.getByRole('img', { name: 'risposta sbagliata' }).count(), 0);
    });
});
