// The title, the information box over its disabled screen, the menu, every
// exercise screen reached from the menu and left again, and the end page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open, close, screen, dialog, button, toMenu, TITLE, MENU } from './lib.mjs';

test('the title, the information box and the menu', async () => {
    const run = await open();
    const { page } = run;
    assert.equal(await page.locator('html').getAttribute('lang'), 'it');
    await screen(page, TITLE).waitFor();
    await screen(page, TITLE).getByText('Esercizi per la scuola primaria').waitFor();

    await button(page, 'INFO');
    const info = dialog(page, 'Informazioni');
    await info.waitFor();
    // The title stands disabled behind its dialog: a click on it does nothing.
    assert.equal(await screen(page, TITLE).evaluate((e) => e.inert), true);
    const target = await page.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA', includeHidden: true }).boundingBox();
    await page.mouse.click(target.x + target.width / 2, target.y + target.height / 2);
    assert.equal(await screen(page, MENU).count(), 0);
    await info.getByRole('button', { name: 'OK' }).click();
    await info.waitFor({ state: 'detached' });

    await toMenu(page);
    await button(page, "TORNA ALL'INIZIO");
    await screen(page, TITLE).waitFor();
    await close(run);
});

const EXERCISES = [
    "I NUMERI ENTRO 1000 CON L'AIUTO DELL'ABACO",
    'NUMERI IN CIFRE ENTRO 99',
    'NUMERI IN LETTERE ENTRO 99',
    'CONFRONTO entro 99',
    'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )',
    'ADDIZIONI IN COLONNA CON CAMBIO ( somma entro 99 )',
    'SOTTRAZIONI IN COLONNA SENZA CAMBIO ( minuendo entro 99 )',
    'SOTTRAZIONI IN COLONNA CON CAMBIO ( minuendo entro 99 )',
    'NUMERAZIONI entro 99',
    'TABELLINE DI PRODOTTI ( entro 81)',
    'MOLTIPLICAZIONI IN COLONNA SENZA CAMBIO ( prodotto entro 99 )',
    'MOLTIPLICAZIONI IN COLONNA CON CAMBIO ( prodotto entro 99)',
    'FRASI APERTE ( moltiplicazione )',
];

test('every exercise screen is reached from the menu and left again', async () => {
    const run = await open();
    const { page } = run;
    await toMenu(page);
    const reached = [];
    for (const entry of EXERCISES) {
        await button(page, entry);
        await screen(page, MENU).waitFor({ state: 'detached' });
        const caption = await page.getByRole('group').getAttribute('aria-label');
        reached.push(caption);
        // Each screen has its way back to the menu (the abacus goes through
        // its own menu of modules).
        const back = page.getByRole('button', { name: /^TORNA A(L)? MENU/ });
        await back.first().click();
        await screen(page, MENU).waitFor({ timeout: 5000 }).catch(async () => {
            await page.getByRole('button', { name: /^TORNA A(L)? MENU/ }).first().click();
            await screen(page, MENU).waitFor();
        });
    }
    assert.equal(new Set(reached).size, EXERCISES.length, `screens reached: ${reached.join(' | ')}`);
    await close(run);
});

test('leaving the program shows the end page, which starts it again', async () => {
    const run = await open();
    const { page } = run;
    await toMenu(page);
    await button(page, 'ESCI');
    await page.getByText('Il programma è terminato.').waitFor();
    assert.equal(await page.locator('#schermo').isHidden(), true);
    await page.getByRole('button', { name: 'Ricomincia' }).click();
    await page.waitForSelector('html[data-pronto]');
    await screen(page, TITLE).waitFor();
    await close(run);
});

test('the screen is drawn at the device pixel ratio', async () => {
    const run = await open({ deviceScaleFactor: 2 });
    const { page } = run;
    const size = await page.locator('#lavagna').evaluate((c) => ({
        width: c.width, height: c.height, css: c.getBoundingClientRect().width,
        // The board's green at the middle of the top, drawn, not blank.
        pixel: Array.from(c.getContext('2d').getImageData(c.width / 2, 40, 1, 1).data),
    }));
    assert.deepEqual({ width: size.width, height: size.height, css: size.css }, { width: 1584, height: 1132, css: 792 });
    assert.notDeepEqual(size.pixel, [0, 0, 0, 0]);
    await close(run);
});
