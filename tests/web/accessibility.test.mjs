// What assistive technology finds in the page: axe-core reports no
// violation on the title, the information box, the menu and an exercise
// screen; the focus follows the model's into the answer box.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { withPage, screen, dialog, button, toMenu, MENU } from './lib.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ content: axeSource });
    const result = await page.evaluate(() => window.axe.run(document));
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe-core finds no violation', async () => {
    await withPage(async (page) => {
        assert.deepEqual(await violations(page), [], 'title');
        await button(page, 'INFO');
        await dialog(page, 'Informazioni').waitFor();
        assert.deepEqual(await violations(page), [], 'information box');
        await dialog(page, 'Informazioni').getByRole('button', { name: 'OK' }).click();
        await toMenu(page);
        assert.deepEqual(await violations(page), [], 'menu');
        await button(page, 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
        await screen(page, MENU).waitFor({ state: 'detached' });
        await button(page, 'DAMMI I NUMERI');
        assert.deepEqual(await violations(page), [], 'column addition');
    });
});

test('the focus follows the model, and a screen reader can press a button', async () => {
    await withPage(async (page) => {
        // A press with no pointer behind it, as a screen reader makes it.
        await page.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA' }).evaluate((e) => e.click());
        await screen(page, MENU).waitFor();
        await button(page, 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
        await screen(page, MENU).waitFor({ state: 'detached' });
        await button(page, 'DAMMI I NUMERI');
        await page.getByRole('textbox', { name: 'unità' }).click();
        await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'unità');
    });
});
