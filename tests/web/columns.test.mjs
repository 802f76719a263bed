// A column addition answered right, then one answered wrong: the face says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open, close, screen, button, texts, toMenu, MENU } from './lib.mjs';

const ADDITION = 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )';

async function newProblem(page) {
    await button(page, 'DAMMI I NUMERI');
    await page.getByRole('img', { name: 'in attesa della risposta' }).waitFor();
    const t = await texts(page);
    // A number of one digit has no tens: its label is empty, and not found.
    const digit = (label) => Number(t[label] || 0);
    return { tens: digit('Label3') + digit('Label12'), units: digit('Label11') + digit('Label13') };
}

async function answer(page, tens, units) {
    await page.getByRole('textbox', { name: 'unità' }).click();
    await page.keyboard.type(String(units));
    await page.getByRole('textbox', { name: 'decine' }).click();
    await page.keyboard.type(String(tens));
}

test('a column addition answered right and wrong', async () => {
    const run = await open();
    const { page } = run;
    await toMenu(page);
    await button(page, ADDITION);
    await screen(page, MENU).waitFor({ state: 'detached' });

    let sum = await newProblem(page);
    await answer(page, sum.tens, sum.units);
    await page.getByRole('img', { name: 'risposta giusta' }).waitFor();
    assert.equal(await page.getByRole('textbox', { name: 'decine' }).textContent(), String(sum.tens));
    assert.equal(await page.getByRole('textbox', { name: 'unità' }).textContent(), String(sum.units));

    sum = await newProblem(page);
    await answer(page, (sum.tens + 1) % 10, (sum.units + 1) % 10);
    await page.getByRole('img', { name: 'risposta sbagliata' }).waitFor();
    await close(run);
});
