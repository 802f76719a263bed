// What every browser test shares: Debian's chromium started by
// playwright-core (no browser is ever downloaded) on the single page from
// file://, and the page's screens found as a screen reader finds them, by
// role and name.
import { chromium } from 'playwright-core';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';

export const PAGE = process.env.ARITMETICA_PAGE;
export const TITLE = 'tevo - Aritmetica cl. II';
export const MENU = 'tevo - Aritmetica cl. II     MENU';

// Starts the browser and opens the program; records every request the
// page makes and every error it throws.
export async function open(options = {}) {
    assert.ok(PAGE, 'ARITMETICA_PAGE names the page to test');
    const browser = await chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
    });
    const context = await browser.newContext({ viewport: { width: 1024, height: 700 }, ...options });
    const page = await context.newPage();
    const run = { browser, context, page, requests: [], errors: [] };
    page.on('request', (request) => run.requests.push(request.url()));
    page.on('pageerror', (error) => run.errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') run.errors.push(message.text());
    });
    await page.goto(pathToFileURL(PAGE).href);
    await page.waitForSelector('html[data-pronto]', { timeout: 30000 });
    return run;
}

export async function close(run) {
    await run.browser.close();
    assert.deepEqual(run.errors, [], 'the page reported errors');
}

// Runs a test's steps on a fresh page; the browser goes however they end.
export async function withPage(steps, options = {}) {
    const run = await open(options);
    try {
        await steps(run.page, run);
    } catch (error) {
        await run.browser.close();
        throw error;
    }
    await close(run);
}

// The screen in front, as a group (a screen) or a dialog named by its caption.
export function screen(page, caption) {
    return page.getByRole('group', { name: caption, exact: true });
}
export function dialog(page, caption) {
    return page.getByRole('dialog', { name: caption, exact: true });
}

export async function button(page, name) {
    await page.getByRole('button', { name, exact: true }).click();
}

// The texts of a screen's controls, by control name.
export async function texts(page) {
    return page.locator('#controlli').evaluate((root) => {
        const out = {};
        for (const element of root.querySelectorAll('[data-control]')) {
            out[element.dataset.control] = element.textContent;
        }
        return out;
    });
}

export async function beeps(page) {
    return Number((await page.locator('html').getAttribute('data-beeps')) || 0);
}

export async function toMenu(page) {
    await button(page, 'PROGRAMMA DI ARITMETICA');
    await screen(page, MENU).waitFor();
}
