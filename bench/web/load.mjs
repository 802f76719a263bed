// Measures the browser edition in Debian's headless chromium (a benchmark,
// not a test):
//   node bench/web/load.mjs build/web/aritmetica.html build/web/bench/one_line.html
// - load to the painted title against the yardstick page of the same size
//   that paints one line (goal: a ratio of at most 1.2), the median of runs;
// - the page's size, whole and compressed (goal: at most 700 KB compressed);
// - the wasm memory after a tour of every screen.
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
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
// A load varies by tens of ms on a busy machine: enough runs that the
// medians hold still.
const RUNS = 25;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

// One load's times: when the driver sees the title painted; when the page
// marked it (an observer records it, without the driver's round trips); and
// the next frame's start, when the browser begins to draw what was painted.
async function loadTimes(file) {
    const context = await browser.newContext();
    await context.addInitScript(() => {
        new MutationObserver((changes, observer) => {
            if (!document.documentElement?.hasAttribute('data-dipinto')) return;
            window.dipintoAt = performance.now();
            requestAnimationFrame(() => (window.frameAt = performance.now()));
            observer.disconnect();
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-dipinto'] });
    });
    const tab = await context.newPage();
    await tab.goto(pathToFileURL(file).href);
    await tab.waitForSelector('html[data-dipinto]', { timeout: 60000 });
    const seen = await tab.evaluate(() => performance.now());
    await tab.waitForFunction(() => window.frameAt !== undefined);
    const { marked, frame } = await tab.evaluate(() => ({ marked: window.dipintoAt, frame: window.frameAt }));
    await context.close();
    return { seen, marked, frame };
}

// The two pages load in turn, so that what the machine does meanwhile
// weighs on both alike; each figure is the median of its runs.
const times = { program: [], one: [] };
for (let i = 0; i < RUNS; ++i) {
    times.program.push(await loadTimes(page));
    times.one.push(await loadTimes(yardstick));
}
const median = (runs, key) => runs.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(RUNS / 2)];
const line = (what, key) => {
    const a = median(times.program, key), b = median(times.one, key);
    console.log(`${what}: ${a.toFixed(0)} ms; one line: ${b.toFixed(0)} ms; ratio ${(a / b).toFixed(2)}`);
};
line('load to the painted title, as the driver sees it', 'seen');
line('  as the pages mark it', 'marked');
line('  to the frame that shows it', 'frame');
const bytes = readFileSync(page);
const oneBytes = readFileSync(yardstick).length;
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
rmSync(dirname(yardstick), { recursive: true });
