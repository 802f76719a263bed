// Both exhausted-series dialogs stand over their disabled screen: a click
// on the screen behind does nothing, the dialog's own buttons answer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage, screen, dialog, button, toMenu, MENU } from './lib.mjs';

async function typeInto(page, box, text) {
    await page.getByRole('textbox', { name: box }).click();
    await page.keyboard.type(text);
}

// A click at the middle of a control of the screen behind the dialog.
async function clickBehind(page, name) {
    const box = await page.getByRole('button', { name, includeHidden: true }).first().boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

async function expectOver(page, caption, behind) {
    const d = dialog(page, caption);
    await d.waitFor();
    assert.equal(await screen(page, behind).evaluate((e) => e.inert), true, 'the screen behind is disabled');
    await clickBehind(page, 'TORNA A MENU');
    await page.waitForTimeout(200);
    assert.equal(await d.count(), 1, 'the dialog stays');
    assert.equal(await screen(page, MENU).count(), 0, 'the screen behind took no click');
    return d;
}

test('the counting series, exhausted, asks whether to repeat it', async () => {
    await withPage(async (page) => {
        await toMenu(page);
        await button(page, 'NUMERAZIONI entro 99');
        const counting = 'tevo - Aritmetica cl. II     NUMERAZIONI ( entro 99 )';
        await screen(page, counting).waitFor();
        // Counting by 9 within 9: one sequence only.
        await button(page, 'A SCELTA');
        await typeInto(page, 'numera entro', '9');
        await typeInto(page, 'numera per', '9');
        await button(page, 'DAMMI I NUMERI');
        await typeInto(page, 'numero 2', '9');
        await button(page, 'DAMMI I NUMERI');
        const d = await expectOver(page, 'tevo - Aritmetica cl. II     NUMERAZIONI', counting);
        await d.getByText('HAI ESAURITO LE POSSIBILITÀ DI QUESTA NUMERAZIONE.').waitFor();
        await d.getByRole('button', { name: 'SÌ' }).click();
        await d.waitFor({ state: 'detached' });
        assert.equal(await screen(page, counting).evaluate((e) => e.inert), false);
    });
});

test('the table, exhausted, says so over the tables screen', async () => {
    await withPage(async (page) => {
        await toMenu(page);
        await button(page, 'TABELLINE DI PRODOTTI ( entro 81)');
        const tables = 'tevo - Aritmetica cl. II     TABELLINE DI PRODOTTI   ( entro 81 )';
        await screen(page, tables).waitFor();
        await button(page, 'Tabellina del');
        await typeInto(page, 'tabellina del', '0');
        for (let fact = 0; fact < 10; ++fact) {
            await button(page, 'DAMMI I NUMERI');
            await page.keyboard.type('0');
        }
        await button(page, 'DAMMI I NUMERI');
        await expectOver(page, 'tevo - Aritmetica cl. II     TABELLINE', tables);
    });
});
