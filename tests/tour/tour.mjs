// Runs the child's tour (tour.json) on one harness: a browser engine or the
// desktop program. The harness gives what a child sees and can do, as an
// adapter:
//
//   snapshot()        what shows: { ended, windows: [{ role: 'screen' or
//                     'dialog', name, disabled, controls: [{ role: 'button',
//                     'textbox', 'image' or 'text', name, text, disabled,
//                     box: { x, y, width, height } }] }] }, in the points
//                     click and drag take
//   click(x, y)       a press of the mouse's left button there
//   drag(from, to)    the button pressed at one point, moved, let go at another
//   touchDrag(from, to)  the same with a finger
//   type(text)        keys, one a character
//   french(digits)    digits as a French keyboard sends them: Shift held
//   hold(key, n)      a key held down while it repeats n times, then let go
//   find(role, name)  optional: the harness's own lookup by role and name
//                     (the engine's accessibility), true when found
//
// Everything else, the waiting and the reading of problems, is here, so
// every harness makes the same tour.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

export const TOUR = new URL('./tour.json', import.meta.url);

const WAIT = 10000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The words of the numbers 0 to 1000, to read and write numbers as a child does.
const UNITS = ['ZERO', 'UNO', 'DUE', 'TRE', 'QUATTRO', 'CINQUE', 'SEI', 'SETTE', 'OTTO', 'NOVE', 'DIECI',
    'UNDICI', 'DODICI', 'TREDICI', 'QUATTORDICI', 'QUINDICI', 'SEDICI', 'DICIASSETTE', 'DICIOTTO', 'DICIANNOVE'];
const TENS = ['', '', 'VENTI', 'TRENTA', 'QUARANTA', 'CINQUANTA', 'SESSANTA', 'SETTANTA', 'OTTANTA', 'NOVANTA'];
function belowHundred(n) {
    if (n < 20) return UNITS[n];
    const tens = TENS[Math.floor(n / 10)];
    const unit = n % 10 ? UNITS[n % 10] : '';
    return /^[UO]/.test(unit) ? tens.slice(0, -1) + unit : tens + unit;
}
export function word(n) {
    if (n === 1000) return 'MILLE';
    if (n < 100) return belowHundred(n);
    const hundreds = (Math.floor(n / 100) === 1 ? '' : UNITS[Math.floor(n / 100)]) + 'CENTO';
    const rest = n % 100;
    if (!rest) return hundreds;
    return (Math.floor(rest / 10) === 8 ? hundreds.slice(0, -1) : hundreds) + belowHundred(rest);
}
const WORDS = new Map(Array.from({ length: 1001 }, (_, n) => [word(n), n]));

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
const within = (x, box, slack = 0) => x >= box.x - slack && x <= box.x + box.width + slack;

export class Tour {
    constructor(adapter, harness, log = console.log) {
        this.adapter = adapter;
        this.harness = harness;
        this.log = log;
        this.solution = {};
    }

    // The controls of the windows that take input (or of those disabled
    // behind a dialog, or of one window by name) of a role and a name.
    static controls(snap, { role, name, window, disabled = false } = {}) {
        const out = [];
        for (const w of snap.windows) {
            if (window ? w.name !== window : w.disabled !== disabled) continue;
            for (const c of w.controls) {
                if ((!role || c.role === role) && (name === undefined || c.name === name)) out.push(c);
            }
        }
        return out;
    }

    async until(what, test, timeout = WAIT) {
        const end = Date.now() + timeout;
        let snap;
        for (;;) {
            // A page between two loads answers nothing for a moment.
            snap = await this.adapter.snapshot().catch(() => ({ ended: false, windows: [] }));
            const found = test(snap);
            if (found) return found;
            if (Date.now() > end) break;
            await sleep(50);
        }
        const shown = snap.ended ? 'the program ended'
            : snap.windows.map((w) => `${w.role} "${w.name}"${w.disabled ? ' (disabled)' : ''}: ` +
                w.controls.map((c) => `${c.role} "${c.name}"${c.role === 'textbox' ? ` = "${c.text}"` : ''}`).join(', ')).join('\n  ');
        assert.fail(`${what}; shown:\n  ${shown}`);
    }

    // An enabled control of a window that takes input, waited for until it
    // stands still: a key may make room on the screen, and the child aims
    // where the control has come to rest.
    async control(role, name, window) {
        let last;
        return this.until(`no ${role} "${name}"${window ? ` in "${window}"` : ''}`, (snap) => {
            const c = Tour.controls(snap, { role, name, window }).find((c) => !c.disabled);
            const still = c && last && JSON.stringify(c.box) === JSON.stringify(last.box);
            last = c;
            return still && c;
        });
    }

    async press(role, name, window) {
        const c = await this.control(role, name, window);
        if (this.adapter.find) assert.ok(await this.adapter.find(role, name), `the engine finds no ${role} named "${name}"`);
        const p = centre(c.box);
        await this.adapter.click(p.x, p.y);
    }

    // Texts in braces are what the problem solved last asks: {units}, or
    // {other units} for a wrong answer of the same kind.
    fill(text) {
        return text.replace(/\{(other )?(\w+)\}/g, (_, other, key) => {
            const value = this.solution[key];
            assert.ok(value !== undefined, `no "${key}" in the problem solved`);
            if (!other) return String(value);
            // A number keeps its count of digits: a screen judges the answer
            // once it has as many as the right one.
            if (typeof value === 'number') return String(value % 10 === 9 ? value - 1 : value + 1);
            if (/^\d$/.test(value)) return String((Number(value) + 1) % 10);
            const n = WORDS.get(value);
            return word(n % 10 === 9 ? n - 1 : n + 1);
        });
    }

    // Reads the problem the screen shows, as a child reads it, and keeps
    // its answer.
    async solve(kind) {
        const snap = await this.adapter.snapshot();
        const texts = Tour.controls(snap, { role: 'text' });
        const score = texts.find((t) => t.name === 'ESATTI');
        const offScore = (t) => !score || Math.abs(centre(t.box).y - centre(score.box).y) > score.box.height * 2;
        const digits = texts.filter((t) => /^\d+$/.test(t.text.trim()) && offScore(t));
        if (kind === 'column addition') {
            // The digits of each column stand above its answer box.
            const column = (boxName) => {
                const box = Tour.controls(snap, { role: 'textbox', name: boxName })[0];
                assert.ok(box, `no box "${boxName}"`);
                const above = digits.filter((t) => within(centre(t.box).x, box.box) && centre(t.box).y < box.box.y);
                // A number below ten leaves its tens blank.
                assert.ok(above.length >= 1 && above.length <= 2, `digits above "${boxName}": ${above.length}`);
                return above.reduce((sum, t) => sum + Number(t.text), 0);
            };
            const sum = 10 * column('decine') + column('unità');
            this.solution = { units: String(sum % 10), tens: String(Math.floor(sum / 10)) };
        } else if (kind === 'number in words') {
            assert.equal(digits.length, 1, 'one number shown');
            this.solution = { words: word(Number(digits[0].text)) };
        } else if (kind === 'number in digits') {
            const shown = texts.filter((t) => WORDS.has(t.text.trim()));
            assert.equal(shown.length, 1, 'one number in words shown');
            this.solution = { number: WORDS.get(shown[0].text.trim()) };
        } else if (kind === 'abacus') {
            // A digit under each rod, none under a rod the number leaves empty.
            this.solution = {};
            for (const place of ['units', 'tens', 'hundreds']) {
                const rod = Tour.rod(snap, place);
                const under = digits.find((t) => within(rod.x, t.box) && centre(t.box).y > rod.bottom);
                this.solution[place] = under ? Number(under.text) : 0;
            }
        } else {
            assert.fail(`no problem of the kind "${kind}"`);
        }
        this.log(`    ${kind}: ${JSON.stringify(this.solution)}`);
    }

    // Where a rod of the abacus stands: its middle, its bottom, its top if
    // known. A rod seen as no more than a line with no place is found by
    // the letter of its place written under it.
    static rod(snap, place) {
        const names = { units: ['asta delle unità', 'u'], tens: ['asta delle decine', 'da'], hundreds: ['asta delle centinaia', 'h'] };
        const [rodName, letter] = names[place];
        const rod = Tour.controls(snap, { role: 'image', name: rodName })[0];
        assert.ok(rod, `no ${rodName}`);
        if (rod.box) return { x: centre(rod.box).x, top: rod.box.y, bottom: rod.box.y + rod.box.height - 2 };
        const label = Tour.controls(snap, { role: 'text', name: letter })[0];
        assert.ok(label, `no place of the ${rodName}`);
        return { x: centre(label.box).x, top: null, bottom: label.box.y };
    }

    // Beads of one colour dragged, one by one, onto their rod, above those on it.
    async build(bead, place, count, finger) {
        const onRod = (s, rod) => Tour.controls(s, { role: 'image', name: bead })
            .filter((b) => Math.abs(centre(b.box).x - rod.x) < b.box.width);
        for (let i = 0; i < count; ++i) {
            const snap = await this.adapter.snapshot();
            const rod = Tour.rod(snap, place);
            const free = Tour.controls(snap, { role: 'image', name: bead })
                .find((b) => Math.abs(centre(b.box).x - rod.x) >= b.box.width);
            assert.ok(free, `no ${bead} left`);
            const stack = Math.min(rod.bottom, ...onRod(snap, rod).map((b) => b.box.y));
            const y = rod.top !== null ? rod.top + 10 : stack - free.box.height;
            await this.adapter[finger ? 'touchDrag' : 'drag'](centre(free.box), { x: rod.x, y });
            await this.until(`the ${bead} did not reach its rod`, (s) => onRod(s, rod).length > i);
        }
    }

    async answer(kind, right, finger) {
        await this.solve(kind);
        const give = (key) => this.fill(right ? `{${key}}` : `{other ${key}}`);
        if (kind === 'column addition') {
            await this.press('textbox', 'unità');
            await this.adapter.type(give('units'));
            await this.press('textbox', 'decine');
            await this.adapter.type(give('tens'));
        } else if (kind === 'number in words') {
            await this.press('textbox', 'numero in lettere');
            await this.adapter.type(give('words'));
            await this.press('button', 'CONFERMA NUMERO IN LETTERE');
        } else if (kind === 'number in digits') {
            await this.press('textbox', 'numero in cifre');
            await this.adapter.type(give('number'));
        } else if (kind === 'abacus') {
            const { units, tens, hundreds } = this.solution;
            await this.build('pallina blu delle unità', 'units', right ? units : (units === 9 ? 8 : units + 1), finger);
            await this.build('pallina rossa delle decine', 'tens', tens, finger);
            await this.build('pallina verde delle centinaia', 'hundreds', hundreds, finger);
            await this.press('button', 'CONTROLLO');
        }
    }

    async step(s) {
        if (s.screen) {
            await this.until(`no screen "${s.screen}" in front`, (snap) =>
                snap.windows.some((w) => w.role === 'screen' && w.name === s.screen && !w.disabled));
        } else if (s.dialog) {
            await this.until(`no dialog "${s.dialog}" over the disabled "${s.over}"`, (snap) =>
                snap.windows.some((w) => w.role === 'dialog' && w.name === s.dialog && !w.disabled) &&
                snap.windows.some((w) => w.role === 'screen' && w.name === s.over && w.disabled));
        } else if (s.gone) {
            await this.until(`"${s.gone}" is still shown`, (snap) => !snap.windows.some((w) => w.name === s.gone));
        } else if (s.press) {
            await this.press('button', s.press, s.in);
        } else if (s.pressBehind) {
            // A press on the screen disabled behind a dialog: nothing happens.
            const snap = await this.adapter.snapshot();
            const c = Tour.controls(snap, { role: 'button', name: s.pressBehind, disabled: true })[0];
            assert.ok(c, `no button "${s.pressBehind}" behind a dialog`);
            const before = snap.windows.map((w) => `${w.role} ${w.name} ${w.disabled}`).join('|');
            const p = centre(c.box);
            await this.adapter.click(p.x, p.y);
            await sleep(300);
            const after = (await this.adapter.snapshot()).windows.map((w) => `${w.role} ${w.name} ${w.disabled}`).join('|');
            assert.equal(after, before, `a press on "${s.pressBehind}" behind the dialog changed the windows`);
        } else if (s.click) {
            await this.press('textbox', s.click);
        } else if (s.type !== undefined) {
            await this.adapter.type(this.fill(s.type));
        } else if (s.french !== undefined) {
            await this.adapter.french(this.fill(s.french));
        } else if (s.hold !== undefined) {
            await this.adapter.hold(this.fill(s.hold), s.repeats ?? 20);
        } else if (s.see) {
            await this.until(`no ${s.role ?? 'image'} "${s.see}"`, (snap) =>
                Tour.controls(snap, { role: s.role ?? 'image', name: s.see }).length);
        } else if (s.absent) {
            await this.until(`the ${s.role ?? 'image'} "${s.absent}" is shown`, (snap) =>
                !Tour.controls(snap, { role: s.role ?? 'image', name: s.absent }).length);
        } else if (s.text) {
            await this.until(`no text "${s.text}"`, (snap) =>
                Tour.controls(snap, { role: 'text' }).some((c) => c.text.trim() === s.text));
        } else if (s.box) {
            const want = this.fill(s.holds);
            await this.until(`the box "${s.box}" does not hold "${want}"`, (snap) =>
                Tour.controls(snap, { role: 'textbox', name: s.box }).some((c) => c.text === want));
        } else if (s.solve) {
            await this.solve(s.solve);
        } else if (s.answer) {
            await this.answer(s.answer, s.right, s.finger);
        } else if (s.repeat) {
            for (let i = 0; i < s.repeat; ++i) {
                for (const inner of s.steps) await this.step(inner);
            }
        } else if (s.wait) {
            await sleep(s.wait);
        } else if (s.ends) {
            await this.until('the program did not end', (snap) => snap.ended);
        } else {
            assert.fail(`a step of no known kind: ${JSON.stringify(s)}`);
        }
    }

    // Runs every part of the tour; a step marked as skipped by this harness
    // is reported and left out.
    async run(parts = JSON.parse(readFileSync(TOUR, 'utf8')).parts) {
        let skipped = 0;
        for (const part of parts) {
            const start = Date.now();
            for (const s of part.steps) {
                if (s.skip && s.skip.includes(this.harness)) {
                    this.log(`  skipped (${s.because}): ${JSON.stringify({ ...s, skip: undefined, because: undefined })}`);
                    ++skipped;
                    continue;
                }
                try {
                    await this.step(s);
                } catch (error) {
                    error.message = `${part.name}, at ${JSON.stringify(s)}: ${error.message}`;
                    throw error;
                }
            }
            this.log(`ok ${part.name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
        }
        return { skipped };
    }
}
