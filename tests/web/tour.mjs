// The child's tour (tests/tour/tour.json) in one browser engine, from
// Debian's packages and from file://:
//   node tour.mjs chromium   playwright-core, keys with a chosen code by CDP
//   node tour.mjs firefox    puppeteer-core over WebDriver BiDi, keys with a
//                            chosen code by Firefox's own text input processor
//   node tour.mjs webkit     selenium-webdriver and WebKitWebDriver driving
//                            MiniBrowser on an X server of its own, keys with
//                            a chosen code from the French layout, a held key
//                            from the X server
// Each engine is a small adapter of what a child does (see tests/tour/tour.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createServer } from 'node:net';
import { pathToFileURL } from 'node:url';
import { Tour } from '../tour/tour.mjs';

const PAGE = process.env.ARITMETICA_PAGE;
const VIEWPORT = { width: 1024, height: 700 };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What shows, read from the page's own description of its windows: the
// screens and dialogs, their controls by role and name, where they are.
const SNAPSHOT = `(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; };
    const end = document.getElementById('fine');
    if (end && !end.hidden) {
        const controls = [...end.querySelectorAll('p, button')].map((e) => ({
            role: e.localName === 'button' ? 'button' : 'text', name: e.textContent, text: e.textContent, disabled: false, box: box(e) }));
        return { ended: true, windows: [{ role: 'page', name: '', disabled: false, controls }] };
    }
    if (!document.documentElement.hasAttribute('data-pronto')) return { ended: false, windows: [] };
    const windows = [];
    for (const w of document.querySelectorAll('#controlli [role=group], #controlli [role=dialog]')) {
        const controls = [];
        for (const e of w.querySelectorAll('[data-control]')) {
            if (e.closest('[role=group], [role=dialog]') !== w || !e.getClientRects().length) continue;
            const role = { button: 'button', textbox: 'textbox', img: 'image' }[e.getAttribute('role')] || 'text';
            controls.push({ role, name: e.getAttribute('aria-label') ?? e.textContent, text: e.textContent,
                            disabled: e.getAttribute('aria-disabled') === 'true', box: box(e) });
        }
        windows.push({ role: w.getAttribute('role') === 'dialog' ? 'dialog' : 'screen', name: w.getAttribute('aria-label'),
                       disabled: w.inert, controls });
    }
    return { ended: false, windows };
})()`;

const ARIA = { button: 'button', textbox: 'textbox', image: 'img' };

function watchErrors(page, errors) {
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
}

// What playwright's page and puppeteer's do alike.
function pageOf(page) {
    return {
        snapshot: () => page.evaluate(SNAPSHOT),
        click: (x, y) => page.mouse.click(x, y),
        async drag(from, to) {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            await page.mouse.move(to.x, to.y, { steps: 4 });
            await page.mouse.up();
        },
        type: (text) => page.keyboard.type(text),
    };
}

async function chromium() {
    const { chromium } = await import('playwright-core');
    const browser = await chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
    });
    const page = await (await browser.newContext({ viewport: VIEWPORT })).newPage();
    const errors = [];
    watchErrors(page, errors);
    await page.goto(pathToFileURL(PAGE).href);
    const cdp = await page.context().newCDPSession(page);
    const key = (type, code, key, keyCode, modifiers, extra = {}) => cdp.send('Input.dispatchKeyEvent', {
        type, code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers,
        ...(type === 'keyDown' ? { text: key, unmodifiedText: key } : {}), ...extra });
    return {
        errors,
        ...pageOf(page),
        async touchDrag(from, to) {
            const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
                type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
            await touch('touchStart', from);
            for (let i = 1; i <= 4; ++i) {
                await touch('touchMove', { x: from.x + (to.x - from.x) * i / 4, y: from.y + (to.y - from.y) * i / 4 });
            }
            await touch('touchEnd', to);
        },
        // Shift held, then each digit's own key: code Digit0 … Digit9, the
        // character the digit.
        async french(digits) {
            await key('rawKeyDown', 'ShiftLeft', 'Shift', 16, 8);
            for (const d of digits) {
                await key('keyDown', 'Digit' + d, d, 48 + Number(d), 8);
                await key('keyUp', 'Digit' + d, d, 48 + Number(d), 8);
            }
            await key('keyUp', 'ShiftLeft', 'Shift', 16, 0);
        },
        async hold(d, repeats) {
            await key('keyDown', 'Digit' + d, d, 48 + Number(d), 0);
            for (let i = 0; i < repeats; ++i) await key('keyDown', 'Digit' + d, d, 48 + Number(d), 0, { autoRepeat: true });
            await key('keyUp', 'Digit' + d, d, 48 + Number(d), 0);
        },
        find: async (role, name) => (await page.getByRole(ARIA[role], { name, exact: true }).count()) > 0,
        close: () => browser.close(),
    };
}

async function firefox() {
    const { default: puppeteer } = await import('puppeteer-core');
    const browser = await puppeteer.launch({
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
        headless: true,
        // Its privileged scope, for its text input processor.
        args: ['--remote-allow-system-access'],
        defaultViewport: VIEWPORT,
    });
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    const errors = [];
    watchErrors(page, errors);
    await page.goto(pathToFileURL(PAGE).href);
    // Keys with a chosen code and character, as the keyboard sends them to
    // the browser's window, through its text input processor.
    const tree = await browser.connection.send('browsingContext.getTree', { 'moz:scope': 'chrome' });
    const chromeWindow = tree.result.contexts[0].context;
    async function keys(steps) {
        const expression = `(() => {
            gBrowser.selectedBrowser.focus();
            const tip = Cc['@mozilla.org/text-input-processor;1'].createInstance(Ci.nsITextInputProcessor);
            if (!tip.beginInputTransactionForTests(window)) return 'no input transaction';
            for (const [kind, key, code, keyCode] of ${JSON.stringify(steps)}) {
                tip[kind](new KeyboardEvent('', { key, code, keyCode }));
            }
            return 'done';
        })()`;
        const reply = await browser.connection.send('script.evaluate', {
            expression, target: { context: chromeWindow }, awaitPromise: false });
        assert.equal(reply.result.result?.value, 'done', JSON.stringify(reply.result));
    }
    return {
        errors,
        ...pageOf(page),
        async touchDrag(from, to) {
            const finger = await page.touchscreen.touchStart(from.x, from.y);
            for (let i = 1; i <= 4; ++i) {
                await finger.move(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
            }
            await finger.end();
        },
        async french(digits) {
            const steps = [['keydown', 'Shift', 'ShiftLeft', 16]];
            for (const d of digits) {
                steps.push(['keydown', d, 'Digit' + d, 48 + Number(d)], ['keyup', d, 'Digit' + d, 48 + Number(d)]);
            }
            steps.push(['keyup', 'Shift', 'ShiftLeft', 16]);
            await keys(steps);
        },
        // A key pressed again before its release is its repeat.
        async hold(d, repeats) {
            for (let i = 0; i <= repeats; ++i) await page.keyboard.down(d);
            await page.keyboard.up(d);
        },
        find: async (role, name) => (await page.$(`::-p-aria([name=${JSON.stringify(name)}][role="${ARIA[role]}"])`)) !== null,
        close: () => browser.close(),
    };
}

async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

// An X server of its own, which says its display on a pipe.
async function startXvfb() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        xvfb.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve(':' + text.trim());
        });
        xvfb.on('exit', () => reject(new Error('Xvfb did not start')));
        setTimeout(() => reject(new Error('Xvfb did not start')), 20000);
    });
    return { xvfb, display };
}

async function webkit() {
    const { Builder, Key, By } = await import('selenium-webdriver');
    const { xvfb, display } = await startXvfb();
    const env = { ...process.env, DISPLAY: display };
    const port = await freePort();
    const server = spawn(process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`],
                         { env, stdio: 'ignore' });
    const stop = () => {
        server.kill();
        xvfb.kill();
    };
    let driver;
    try {
        for (let i = 0; i < 50; ++i) {
            try {
                await fetch(`http://127.0.0.1:${port}/status`);
                break;
            } catch {
                await sleep(100);
            }
        }
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {
                binary: process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                args: ['--automation'],
            },
        }).build();
        await driver.manage().window().setRect({ x: 0, y: 0, ...VIEWPORT });
        await driver.get(pathToFileURL(PAGE).href);
        // The page's errors, gathered in the page: WebKit's driver reports none.
        await driver.executeScript(`window.tourErrors = [];
            addEventListener('error', (e) => tourErrors.push(e.message));
            addEventListener('unhandledrejection', (e) => tourErrors.push(String(e.reason)));`);
    } catch (error) {
        if (driver) await driver.quit();
        stop();
        throw error;
    }
    const x = (command, ...args) => execFileSync(command, args, { env, stdio: ['ignore', 'pipe', 'pipe'] }).toString();
    const at = (p) => ({ x: Math.round(p.x), y: Math.round(p.y) });
    const errors = [];
    return {
        errors,
        snapshot: () => driver.executeScript('return ' + SNAPSHOT),
        click: (px, py) => driver.actions().move(at({ x: px, y: py })).click().perform(),
        drag: (from, to) => driver.actions().move(at(from)).press()
            .move({ ...at({ x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 }), duration: 50 })
            .move({ ...at(to), duration: 50 }).release().perform(),
        type: (text) => driver.actions().sendKeys(text).perform(),
        // The digits of a French keyboard need Shift: the driver finds each
        // digit's key in the X server's layout. (The layout takes only once
        // a GTK program has connected to the server, as the browser has.)
        async french(digits) {
            x('setxkbmap', 'fr');
            try {
                let actions = driver.actions().keyDown(Key.SHIFT);
                for (const d of digits) actions = actions.keyDown(d).keyUp(d);
                await actions.keyUp(Key.SHIFT).perform();
            } finally {
                x('setxkbmap', 'us');
            }
        },
        // The driver sends a key pressed again as a new press: the X server
        // holds it instead, and repeats it itself (after 660 ms, 25 a second).
        async hold(d, repeats) {
            const window = x('xdotool', 'search', '--onlyvisible', '--class', 'MiniBrowser').split('\n')[0];
            x('xdotool', 'windowfocus', '--sync', window);
            x('xdotool', 'keydown', d);
            await sleep(660 + 40 * repeats);
            x('xdotool', 'keyup', d);
        },
        // The engine's own role and name of the element named so.
        async find(role, name) {
            const named = await driver.findElements(By.css(`[aria-label=${JSON.stringify(name)}]`));
            for (const e of named.length ? named : await driver.findElements(By.css('button'))) {
                try {
                    if ((await e.getAriaRole()) === ARIA[role] && (await e.getAccessibleName()) === name) return true;
                } catch {
                    // The driver computes nothing for an element the page hides.
                }
            }
            return false;
        },
        async close() {
            try {
                errors.push(...(await driver.executeScript('return window.tourErrors || []')));
                await driver.quit();
            } finally {
                stop();
            }
        },
    };
}

const ENGINES = { chromium, firefox, webkit };

const engine = process.argv[2];
test(`the tour in ${engine}`, async () => {
    assert.ok(PAGE, 'ARITMETICA_PAGE names the page to test');
    assert.ok(ENGINES[engine], `the engine is one of ${Object.keys(ENGINES).join(', ')}`);
    const started = Date.now();
    const adapter = await ENGINES[engine]();
    console.log(`${engine} started in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    try {
        await new Tour(adapter, engine).run();
    } finally {
        await adapter.close();
    }
    assert.deepEqual(adapter.errors, [], 'the page reported errors');
});
