// The child's tour (tests/tour/tour.json) in the desktop program: what shows
// is read over AT-SPI (tour_atspi.py), as a screen reader reads it; the
// mouse and the keys go through the X server (xdotool, XTest), as a
// child's hands make them. Run by tour.sh, in the program's session, with
// the program's process id in APP_PID.
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { Tour } from '../../tour/tour.mjs';

const here = (name) => fileURLToPath(new URL(name, import.meta.url));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const run = (command, ...args) => execFileSync(command, args, { stdio: ['ignore', 'pipe', 'pipe'] }).toString().trim();
const xtool = (...args) => run('/usr/bin/python3', here('xtool.py'), ...args);

const agent = spawn('/usr/bin/python3', [here('tour_atspi.py')], { stdio: ['pipe', 'pipe', 'inherit'] });
const answers = createInterface({ input: agent.stdout });
const waiting = [];
answers.on('line', (line) => waiting.shift()(JSON.parse(line)));

// The program has ended once its process is gone, or left for its parent to
// collect.
function ended() {
    try {
        return readFileSync(`/proc/${process.env.APP_PID}/stat`, 'utf8').split(') ')[1][0] === 'Z';
    } catch {
        return true;
    }
}

// Keys go to the window in front, a dialog before its screen, as the last
// look at the screen found it.
let front = null;
function focusFront() {
    if (!front) return;
    const pattern = '^' + front.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&') + '$';
    const window = run('xdotool', 'search', '--onlyvisible', '--name', pattern).split('\n').pop();
    try {
        run('xdotool', 'windowfocus', '--sync', window);
    } catch {
        run('xdotool', 'windowfocus', window);
    }
}

// The keyboard's layout, US unless French digits are typed; the keys are
// found on the US one.
let current = null;
function layout(name) {
    if (current !== name) run('setxkbmap', name);
    current = name;
}

const keycode = {};
const codeOf = (keysym) => (keycode[keysym] ??= xtool('keycode', keysym));

const adapter = {
    async snapshot() {
        if (ended()) return { ended: true, windows: [] };
        const answer = new Promise((resolve) => waiting.push(resolve));
        agent.stdin.write('snapshot\n');
        const snap = { ended: false, ...(await answer) };
        const open = snap.windows.filter((w) => !w.disabled);
        front = (open.find((w) => w.role === 'dialog') ?? open[0])?.name ?? front;
        return snap;
    },
    // One run of xdotool each, its steps in order: the program takes them
    // as they come, and the tour waits for what must follow.
    async click(x, y) {
        run('xdotool', 'mousemove', String(Math.round(x)), String(Math.round(y)), 'sleep', '0.03', 'click', '1');
    },
    async drag(from, to) {
        const at = (p) => [String(Math.round(p.x)), String(Math.round(p.y))];
        run('xdotool', 'mousemove', ...at(from), 'sleep', '0.03', 'mousedown', '1', 'sleep', '0.03',
            'mousemove', ...at({ x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 }), 'sleep', '0.03',
            'mousemove', ...at(to), 'sleep', '0.03', 'mouseup', '1');
    },
    async type(text) {
        layout('us');
        focusFront();
        await sleep(50);
        run('xdotool', 'type', '--delay', '40', text);
    },
    // The French layout, whose digits need Shift; Shift goes up before the
    // digit, as a quick hand lets it go. The layout stays until other keys
    // come: the program reads the keys it has not taken yet in the layout
    // of the moment.
    async french(digits) {
        const shift = codeOf('Shift_L');
        const codes = [...digits].map((d) => codeOf(d));
        layout('fr');
        focusFront();
        await sleep(50);
        for (const code of codes) {
            xtool('keys', `d:${shift}`, `d:${code}`, 's:30', `u:${shift}`, 's:30', `u:${code}`);
        }
    },
    // Repeats as an X server sends them without detectable auto-repeat: a
    // release and a press together.
    async hold(key, repeats) {
        layout('us');
        focusFront();
        await sleep(50);
        xtool('hold', codeOf(key), String(repeats), '33');
    },
};

layout('us');
try {
    await new Tour(adapter, 'desktop').run();
    console.log('PASS: the tour');
} catch (error) {
    console.error(`FAIL: ${error.message}`);
    process.exitCode = 1;
} finally {
    agent.stdin.end();
}
