// What assistive technology finds in the page: axe-core reports no
// violation on the title, the information box, the menu and an exercise
// screen with its key pad; the focus follows the model's into the answer
// box; what a screen says is spoken, in its order, through a polite live
// region.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { withPage, screen, dialog, button, texts, toMenu, MENU } from './lib.mjs';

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
        // The key pad's button and its keys.
        await page.getByRole('button', { name: 'tastierino', exact: true }).click();
        await page.getByRole('textbox', { name: 'unità' }).click();
        await page.getByRole('button', { name: 'cancella', exact: true }).waitFor();
        assert.deepEqual(await violations(page), [], 'the key pad');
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

test('what a screen says is spoken through a polite live region, in order', async () => {
    await withPage(async (page) => {
        const live = page.locator('[aria-live="polite"]');
        assert.equal(await live.count(), 1);
        // Every line added to the region is spoken once.
        await live.evaluate((region) => {
            window.said = [];
            new MutationObserver((records) => {
                for (const r of records) for (const n of r.addedNodes) window.said.push(n.textContent);
            }).observe(region, { childList: true, subtree: true });
        });
        const said = () => page.evaluate(() => window.said);
        await toMenu(page);
        await button(page, 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
        await screen(page, MENU).waitFor({ state: 'detached' });
        assert.deepEqual(
            await said(),
            ['ESERCITAZIONI DI ARITMETICA cl. II', 'ESEGUI LA SEGUENTE ADDIZIONE IN COLONNA'],
            'the headings of the screens shown',
        );
        await button(page, 'DAMMI I NUMERI');
        const t = await texts(page);
        // A number of one digit has no tens: its label is empty, and not found.
        const digit = (label) => Number(t[label] || 0);
        const units = (digit('Label11') + digit('Label13')) % 10;
        const tens = digit('Label3') + digit('Label12');
        const problem = (await said()).at(-1);
        assert.match(problem, / più /, 'the problem');
        // The same wrong digit twice: said twice.
        await page.getByRole('textbox', { name: 'unità' }).click();
        const wrong = String((units + 1) % 10);
        await page.keyboard.type(wrong);
        await page.keyboard.type(wrong);
        await page.keyboard.type(String(units));
        // The screen moves the focus on to the tens once the units are right.
        await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'decine');
        await page.keyboard.type(String(tens));
        await page.getByRole('img', { name: 'risposta giusta' }).waitFor();
        assert.deepEqual((await said()).slice(3), [
            `sbagliato ${wrong}`,
            `sbagliato ${wrong}`,
            `giusto ${units}`,
            `giusto ${tens}`,
            'esatti 0 su 1',
        ]);
    });
});
