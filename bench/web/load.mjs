// Measures the browser edition in Debian's headless chromium (a benchmark,
// not a test):
//   node bench/web/load.mjs build/web/aritmetica.html build/web/bench/one_line.html
// - load to the painted title against the yardstick page of the same size
//   that paints one line (goal: a ratio of at most 1.2), the median of runs;
// - the page's size, whole and compressed (goal: at most 700 KB compressed);
// - the wasm memory after a tour of every screen.
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const [page, built] = process.argv.slice(2);

// The yardstick as large as the page: its module gains a custom section
// (which the browser decodes from base64 with the rest and skips when it
// compiles) to the page's size, so both loads read as many bytes.
function asLargeAs(file, size) {
    const html = readFileSync(file, 'latin1');
    const prefix = 'wasmBinaryFile="data:application/octet-stream;base64,';
    const start = html.indexOf(prefix) + prefix.length;
    const end = html.indexOf('"', start);
    const module = Buffer.from(html.slice(start, end), 'base64');
    const leb = (n) => {
        const out = [];
        do {
            out.push((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
            n = Math.floor(n / 128);
        } while (n > 0);
        return Buffer.from(out);
    };
    const missing = Math.max(0, Math.floor(((size - html.length) * 3) / 4) - 16);
    const name = Buffer.from('padding');
    const body = Buffer.concat([leb(name.length), name, Buffer.alloc(missing, 0x5a)]);
    const padded = Buffer.concat([module, Buffer.from([0]), leb(body.length), body]);
    let out = html.slice(0, start) + padded.toString('base64') + html.slice(end);
    out = out.replace('</body>', `<!--${' '.repeat(Math.max(0, size - out.length - 7))}-->\n</body>`);
    const path = join(mkdtempSync(join(tmpdir(), 'yardstick-')), 'one_line.html');
    writeFileSync(path, out, 'latin1');
    return path;
}
const yardstick = asLargeAs(built, readFileSync(page).length);
const RUNS = 9;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

// Each load's time as the driver sees the title painted, and the moment the
// page marked it (an observer records it, without the driver's round trips).
async function loadTime(file) {
    const seen = [], marked = [];
    for (let i = 0; i < RUNS; ++i) {
        const context = await browser.newContext();
        await context.addInitScript(() => {
            new MutationObserver((changes, observer) => {
                if (!document.documentElement?.hasAttribute('data-dipinto')) return;
                window.dipintoAt = performance.now();
                observer.disconnect();
            }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-dipinto'] });
        });
        const tab = await context.newPage();
        await tab.goto(pathToFileURL(file).href);
        await tab.waitForSelector('html[data-dipinto]', { timeout: 60000 });
        seen.push(await tab.evaluate(() => performance.now()));
        marked.push(await tab.evaluate(() => window.dipintoAt));
        await context.close();
    }
    const median = (times) => times.sort((a, b) => a - b)[Math.floor(RUNS / 2)];
    return { seen: median(seen), marked: median(marked) };
}

const program = await loadTime(page);
const one = await loadTime(yardstick);
const bytes = readFileSync(page);
const oneBytes = readFileSync(yardstick).length;
console.log(`load to the painted title: ${program.seen.toFixed(0)} ms; one line: ${one.seen.toFixed(0)} ms; ratio ${(program.seen / one.seen).toFixed(2)}`);
console.log(`  as the pages mark it: ${program.marked.toFixed(0)} ms; one line: ${one.marked.toFixed(0)} ms; ratio ${(program.marked / one.marked).toFixed(2)}`);
console.log(`page: ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} compressed; the yardstick: ${oneBytes} bytes`);

// A tour: every exercise screen from the menu and back.
const context = await browser.newContext();
const tab = await context.newPage();
await tab.goto(pathToFileURL(page).href);
await tab.waitForSelector('html[data-pronto]');
await tab.getByRole('button', { name: 'PROGRAMMA DI ARITMETICA' }).click();
const entries = await tab.getByRole('group').getByRole('button').evaluateAll((all) => all.map((e) => e.getAttribute('aria-label')));
for (const entry of entries.filter((e) => !/^(ESCI|TORNA ALL'INIZIO)$/.test(e))) {
    await tab.getByRole('button', { name: entry, exact: true }).click();
    await tab.getByRole('button', { name: /^TORNA A(L)? MENU/ }).first().click();
    const back = tab.getByRole('button', { name: /^TORNA A(L)? MENU/ });
    if (await back.count()) await back.first().click();
}
const memory = await tab.evaluate(() => Module.HEAP8.length);
console.log(`wasm memory after a tour: ${memory} bytes`);
await browser.close();
