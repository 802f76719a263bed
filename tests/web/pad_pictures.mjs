// Makes the pictures of the key pad in the browser, at 1024x768 on a touch
// screen: column addition and the numbers in words, each with the pad a
// finger brought beside the screen.
//   ARITMETICA_PAGE=build/web/aritmetica.html node tests/web/pad_pictures.mjs docs/pictures
import { open, close, screen, texts, MENU } from './lib.mjs';

const folder = process.argv[2] || 'docs/pictures';
const run = await open({ viewport: { width: 1024, height: 768 }, hasTouch: true });
const { page } = run;
const byName = (role, name) => page.getByRole(role, { name, exact: true });

async function tap(role, name) {
    const box = await byName(role, name).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}
async function typeOnPad(text) {
    for (const c of text) await tap('button', c);
}
async function picture(name) {
    await page.waitForTimeout(300);
    await page.screenshot({ path: `${folder}/${name}` });
}

await tap('button', 'PROGRAMMA DI ARITMETICA');
await screen(page, MENU).waitFor();
await tap('button', 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
await screen(page, MENU).waitFor({ state: 'detached' });
await tap('button', 'DAMMI I NUMERI');
const t = await texts(page);
await tap('textbox', 'unità');
await typeOnPad(String((Number(t.Label11 || 0) + Number(t.Label13 || 0)) % 10));
await picture('web-pad-columns.png');
await tap('button', 'TORNA A MENU');
await screen(page, MENU).waitFor();

await tap('button', 'NUMERI IN LETTERE ENTRO 99');
await screen(page, MENU).waitFor({ state: 'detached' });
await tap('textbox', 'numeri entro');
await typeOnPad('1');
await tap('button', 'DAMMI IL NUMERO IN LETTERE');
await tap('textbox', 'numero in lettere');
await typeOnPad('ZER');
await picture('web-pad-words.png');
await close(run);
