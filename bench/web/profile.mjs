// Where the page's load goes, from a Chrome performance trace of one load in
// Debian's headless chromium (a tool, not a test):
//   node bench/web/profile.mjs build/web/aritmetica.html [trace.json]
// Prints the renderer's main thread from the navigation to the painted
// title: every task longer than a millisecond with the slices inside it
// that take most of it, and the page's own performance marks and measures.
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [file, out] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const context = await browser.newContext();
const tab = await context.newPage();
await browser.startTracing(tab, {
    categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm',
                 'disabled-by-default-v8.wasm', 'blink', 'loading', 'toplevel', 'fonts', 'blink.user_timing'],
});
await tab.goto(pathToFileURL(file).href);
await tab.waitForSelector('html[data-dipinto]', { timeout: 60000 });
const painted = await tab.evaluate(() => performance.now());
const marks = await tab.evaluate(() =>
    performance.getEntries()
        .filter((e) => e.entryType === 'mark' || e.entryType === 'measure')
        .map((e) => ({ type: e.entryType, name: e.name, start: e.startTime, duration: e.duration })));
const trace = await browser.stopTracing();
await browser.close();
if (out) writeFileSync(out, trace);

const events = JSON.parse(trace.toString()).traceEvents;
// The renderer's main thread is the one that parsed the page.
const parse = events.find((e) => e.name === 'ParseHTML');
const main = events.filter((e) => e.pid === parse.pid && e.tid === parse.tid);
const origin = events.find((e) => e.name === 'navigationStart' && e.pid === parse.pid)?.ts ?? parse.ts;
const end = origin + painted * 1000;
const ms = (us) => (us / 1000).toFixed(1).padStart(7);
const slices = main.filter((e) => e.ph === 'X' && e.dur !== undefined && e.ts < end).sort((a, b) => a.ts - b.ts);

console.log(`painted title at ${painted.toFixed(0)} ms`);
for (const task of slices.filter((e) => e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask')) {
    if (task.dur < 1000) continue;
    console.log(`${ms(task.ts - origin)} ms  task ${ms(task.dur)} ms`);
    const inside = slices.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur && e.dur >= 1000 &&
                                        e.name !== task.name);
    for (const e of inside.slice(0, 40)) {
        const what = e.args?.data?.url ? '' : e.args?.data?.functionName ? ` ${e.args.data.functionName}` : '';
        console.log(`${ms(e.ts - origin)} ms    ${ms(e.dur)} ms  ${e.name}${what}`);
    }
}
for (const m of marks) console.log(`${m.type} ${m.name}: at ${m.start.toFixed(1)} ms, ${m.duration.toFixed(1)} ms`);
