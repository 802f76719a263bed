// Exercises done with a finger alone, on a touch screen: a tap on the screen
// brings the key pad beside it, the pad's keys tapped type into the box with
// the focus, and the face tells the verdict. On every screen that takes a
// typed answer, one problem answered right and one wrong. A key of the pad
// pressed as a screen reader presses it types too, and the focus stays in
// the box.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage, screen, texts, MENU } from './lib.mjs';

const byName = (page, role, name) => page.getByRole(role, { name, exact: true });

// A finger's tap in the middle of an element of the page.
async function tap(page, locator) {
    await locator.waitFor();
    const box = await locator.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}
const tapButton = (page, name) => tap(page, byName(page, 'button', name));
const tapBox = (page, name) => tap(page, byName(page, 'textbox', name));

async function typeOnPad(page, text) {
    for (const c of text) await tapButton(page, c);
}

async function verdict(page, right) {
    await byName(page, 'img', right ? 'risposta giusta' : 'risposta sbagliata').waitFor({ timeout: 5000 });
}

async function openScreen(page, entry) {
    await tapButton(page, entry);
    await screen(page, MENU).waitFor({ state: 'detached' });
}

async function backToMenu(page) {
    await tapButton(page, 'TORNA A MENU');
    await screen(page, MENU).waitFor();
}

// The texts of the front screen in reading order, as a screen reader reads them.
async function readingOrder(page) {
    return page
        .locator('#controlli .finestra')
        .last()
        .evaluate((group) => [...group.children].filter((e) => e.dataset.control).map((e) => e.textContent));
}

// A problem in columns, read as it is written: the digits of the first
// number, the sign, the digits of the second, "uguale".
async function columnProblem(page) {
    const texts = await readingOrder(page);
    const sign = texts.findIndex((t) => ['più', 'meno', 'per'].includes(t));
    const end = texts.indexOf('uguale');
    const number = (from, to) => Number(texts.slice(from, to).filter((t) => /^\d$/.test(t)).join(''));
    let start = sign;
    while (/^\d$/.test(texts[start - 1])) start -= 1;
    const a = number(start, sign);
    const b = number(sign + 1, end);
    return { result: texts[sign] === 'più' ? a + b : texts[sign] === 'meno' ? a - b : a * b };
}

// A column problem answered units first (the screen then moves the focus
// on to the tens), right or wrong; one whose result has no tens is answered
// and another asked, so that a right answer is right in both boxes.
async function columns(page, entry) {
    await openScreen(page, entry);
    for (const right of [true, false]) {
        for (;;) {
            await tapButton(page, 'DAMMI I NUMERI');
            await byName(page, 'img', 'in attesa della risposta').waitFor();
            const { result } = await columnProblem(page);
            const units = result % 10;
            const tens = Math.floor(result / 10);
            await tapBox(page, 'unità');
            await typeOnPad(page, String(right ? units : (units + 1) % 10));
            assert.equal(await byName(page, 'textbox', 'unità').textContent(), String(right ? units : (units + 1) % 10));
            if (!right) {
                await verdict(page, false);
                break;
            }
            await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'decine');
            await typeOnPad(page, String(tens));
            if (tens > 0) {
                await verdict(page, true);
                assert.equal(await byName(page, 'textbox', 'decine').textContent(), String(tens), entry);
                break;
            }
        }
    }
    await backToMenu(page);
}

const TOUCH = { viewport: { width: 1024, height: 768 }, hasTouch: true };

test('every typed answer, right and wrong, with a finger and the key pad', async () => {
    await withPage(async (page) => {
        await tapButton(page, 'PROGRAMMA DI ARITMETICA');
        await screen(page, MENU).waitFor();
        assert.equal(await page.getByRole('button', { name: 'tastierino' }).count(), 0, 'no box, no pad');

        // The first tap brings the pad; its keys come with a box's focus.
        await openScreen(page, 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
        const padButton = byName(page, 'button', 'tastierino');
        assert.equal(await padButton.getAttribute('aria-expanded'), 'false');
        await tapButton(page, 'DAMMI I NUMERI');
        assert.equal(await padButton.getAttribute('aria-expanded'), 'true');
        assert.equal(await byName(page, 'button', 'cancella').count(), 0, 'no box has the focus yet');
        await backToMenu(page);

        for (const entry of [
            'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )',
            'ADDIZIONI IN COLONNA CON CAMBIO ( somma entro 99 )',
            'SOTTRAZIONI IN COLONNA SENZA CAMBIO ( minuendo entro 99 )',
            'SOTTRAZIONI IN COLONNA CON CAMBIO ( minuendo entro 99 )',
            'MOLTIPLICAZIONI IN COLONNA SENZA CAMBIO ( prodotto entro 99 )',
            'MOLTIPLICAZIONI IN COLONNA CON CAMBIO ( prodotto entro 99)',
        ]) {
            await columns(page, entry);
        }

        // Numbers in digits and in words below 1: the number asked is 0. The
        // words box takes letters, and its answer is confirmed.
        for (const { entry, box, answers, confirm } of [
            { entry: 'NUMERI IN CIFRE ENTRO 99', box: 'numero in cifre', answers: ['0', '7'] },
            {
                entry: 'NUMERI IN LETTERE ENTRO 99',
                box: 'numero in lettere',
                answers: ['ZERO', 'ZERA'],
                confirm: 'CONFERMA NUMERO IN LETTERE',
            },
        ]) {
            await openScreen(page, entry);
            await tapBox(page, 'numeri entro');
            await typeOnPad(page, '1');
            for (const [typed, right] of [[answers[0], true], [answers[1], false]]) {
                await tapButton(page, 'DAMMI IL NUMERO IN LETTERE');
                await tapBox(page, box);
                assert.equal(await byName(page, 'button', 'Q').count(), confirm ? 1 : 0, 'letters for words only');
                await typeOnPad(page, typed);
                assert.equal(await byName(page, 'textbox', box).textContent(), typed);
                if (confirm) await tapButton(page, confirm);
                await verdict(page, right);
            }
            await backToMenu(page);
        }

        // Counting by 9 up to 9, a series of one problem: 0, then 9. A wrong
        // number gets no face (the box turns red), and the series goes on
        // only from a right one.
        await openScreen(page, 'NUMERAZIONI entro 99');
        for (const [typed, right] of [['9', true], ['8', false]]) {
            if (!right) await tapButton(page, 'CAMBIA NUMERAZIONE');
            await tapButton(page, 'A SCELTA');
            await tapBox(page, 'numera entro');
            await typeOnPad(page, '9');
            await tapBox(page, 'numera per');
            await typeOnPad(page, '9');
            await tapButton(page, 'DAMMI I NUMERI');
            await tapBox(page, 'numero 2');
            await typeOnPad(page, typed);
            if (right) {
                await verdict(page, true);
            } else {
                assert.equal(await byName(page, 'textbox', 'numero 2').textContent(), typed);
                assert.equal(await byName(page, 'img', 'in attesa della risposta').count(), 1);
            }
        }
        await backToMenu(page);

        // The tables: the product of the two factors shown.
        await openScreen(page, 'TABELLINE DI PRODOTTI ( entro 81)');
        await tapButton(page, 'Tabelline casuali entro 9');
        for (const right of [true, false]) {
            await tapButton(page, 'DAMMI I NUMERI');
            await byName(page, 'img', 'in attesa della risposta').waitFor();
            const texts = await readingOrder(page);
            const sign = texts.indexOf('per');
            const product = Number(texts[sign - 1]) * Number(texts[sign + 1]);
            const wrong = String(product + 1).length === String(product).length ? product + 1 : product - 1;
            await tapBox(page, 'risultato');
            await typeOnPad(page, String(right ? product : wrong));
            await verdict(page, right);
        }
        await backToMenu(page);

        // Open sentences: the factor that is missing. With 0 shown any digit
        // completes the sentence: that one is finished and another asked.
        await openScreen(page, 'FRASI APERTE ( moltiplicazione )');
        for (const right of [true, false]) {
            for (;;) {
                await tapButton(page, 'SCRIVI UNA FRASE');
                await byName(page, 'img', 'in attesa della risposta').waitFor();
                const first = byName(page, 'textbox', 'primo fattore');
                const second = byName(page, 'textbox', 'secondo fattore');
                const firstOpen = (await first.getAttribute('aria-readonly')) === 'false';
                const shown = Number(await (firstOpen ? second : first).textContent());
                const product = Number(await byName(page, 'textbox', 'prodotto').textContent());
                await tap(page, firstOpen ? first : second);
                if (shown === 0) {
                    await typeOnPad(page, '5');
                    await verdict(page, true);
                    continue;
                }
                const factor = product / shown;
                await typeOnPad(page, String(right ? factor : (factor + 1) % 10));
                await verdict(page, right);
                break;
            }
        }
        await backToMenu(page);

        // Reading the abacus below 10: the beads on the units' rod, in
        // digits, then in words.
        await tapButton(page, "I NUMERI ENTRO 1000 CON L'AIUTO DELL'ABACO");
        await screen(page, MENU).waitFor({ state: 'detached' });
        await tapButton(page, "DEVI SCRIVERE IN LETTERE E IN CIFRE I NUMERI PRESENTATI SULL'ABACO");
        await tapButton(page, '10');
        const words = ['ZERO', 'UNO', 'DUE', 'TRE', 'QUATTRO', 'CINQUE', 'SEI', 'SETTE', 'OTTO', 'NOVE'];
        for (const right of [true, false]) {
            await tapButton(page, 'SCRIVI LA QUANTITÀ CHE TI DÒ');
            await byName(page, 'img', 'in attesa della risposta').waitFor();
            const beads = await page.getByRole('img', { name: /^pallina .* delle unità$/ }).count();
            await tapBox(page, 'unità');
            await typeOnPad(page, String(right ? beads : (beads + 1) % 10));
            await verdict(page, right);
            if (right) {
                await tapBox(page, 'numero in lettere');
                await typeOnPad(page, words[beads]);
                assert.equal(await byName(page, 'textbox', 'numero in lettere').textContent(), words[beads]);
                await verdict(page, true);
            }
        }
        await tapButton(page, "TORNA AL MENU");

        // Numbers up to 10 given by the computer, one to write in words, one
        // in digits; the two answer boxes share their names with the boxes
        // above them.
        await tapButton(page, 'DEVI SCRIVERE IN CIFRE E IN LETTERE I NUMERI DATI DAL COMPUTER');
        await tapButton(page, '10');
        const upToTen = [...words, 'DIECI'];
        const answerBox = (name) => page.locator(`[data-control="${name}"]`);
        for (const right of [true, false]) {
            await tapButton(page, 'TI DÒ I NUMERI');
            const t = await texts(page);
            const inDigits = String(upToTen.indexOf(t.Label4));
            if (right) {
                await tap(page, answerBox('Text3'));
                await typeOnPad(page, upToTen[Number(t.Label3)]);
                await verdict(page, true);
            }
            await tap(page, answerBox('Text4'));
            await typeOnPad(page, right ? inDigits : inDigits === '10' ? '11' : String((Number(inDigits) + 1) % 10));
            await verdict(page, right);
        }
    }, TOUCH);
});

test('a key of the pad pressed as a screen reader presses it', async () => {
    await withPage(async (page) => {
        await byName(page, 'button', 'PROGRAMMA DI ARITMETICA').click();
        await screen(page, MENU).waitFor();
        await byName(page, 'button', 'NUMERI IN CIFRE ENTRO 99').click();
        await screen(page, MENU).waitFor({ state: 'detached' });
        // The pad's button, pressed with no pointer behind it, shows the pad.
        const padButton = byName(page, 'button', 'tastierino');
        await padButton.evaluate((e) => e.click());
        assert.equal(await padButton.getAttribute('aria-expanded'), 'true');
        const box = byName(page, 'textbox', 'numeri entro');
        await box.click();
        await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'numeri entro');
        for (const [key, shown] of [['4', '4'], ['cancella', ''], ['2', '2']]) {
            await byName(page, 'button', key).evaluate((e) => e.click());
            assert.equal(await box.textContent(), shown, key);
        }
        assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'numeri entro');
        await padButton.evaluate((e) => e.click());
        assert.equal(await padButton.getAttribute('aria-expanded'), 'false');
        assert.equal(await byName(page, 'button', '4').count(), 0);
    }, TOUCH);
});
