// Makes the README's picture of the browser edition in Chromium:
//   ARITMETICA_PAGE=build/web/aritmetica.html node tests/web/readme_picture.mjs docs/web/chromium.png
import { open, close, screen, button, texts, toMenu, MENU } from './lib.mjs';

const run = await open({ viewport: { width: 900, height: 660 } });
const { page } = run;
await toMenu(page);
await button(page, 'ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )');
await screen(page, MENU).waitFor({ state: 'detached' });
await button(page, 'DAMMI I NUMERI');
const t = await texts(page);
await page.getByRole('textbox', { name: 'unità' }).click();
await page.keyboard.type(String(Number(t.Label11) + Number(t.Label13)));
await page.getByRole('textbox', { name: 'decine' }).click();
await page.keyboard.type(String(Number(t.Label3) + Number(t.Label12)));
await page.getByRole('img', { name: 'risposta giusta' }).waitFor();
await page.mouse.move(0, 0);
await page.waitForTimeout(300);
await page.screenshot({ path: process.argv[2] });
await close(run);
