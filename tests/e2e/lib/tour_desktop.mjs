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
    async click(x, y) {
        run('xdotool', 'mousemove', String(Math.round(x)), String(Math.round(y)));
        await sleep(50);
        run('xdotool', 'click', '1');
        await sleep(100);
    },
    async drag(from, to) {
        run('xdotool', 'mousemove', String(Math.round(from.x)), String(Math.round(from.y)));
        await sleep(50);
        run('xdotool', 'mousedown', '1');
        await sleep(50);
        run('xdotool', 'mousemove', String(Math.round((from.x + to.x) / 2)), String(Math.round((from.y + to.y) / 2)));
        await sleep(50);
        run('xdotool', 'mousemove', String(Math.round(to.x)), String(Math.round(to.y)));
        await sleep(50);
        run('xdotool', 'mouseup', '1');
        await sleep(100);
    },
    async type(text) {
        focusFront();
        await sleep(50);
        run('xdotool', 'type', '--delay', '40', text);
        await sleep(100);
    },
    // The French layout, whose digits need Shift; Shift goes up before the
    // digit, as a quick hand lets it go.
    async french(digits) {
        const shift = codeOf('Shift_L');
        const codes = [...digits].map((d) => codeOf(d));
        focusFront();
        await sleep(50);
        run('setxkbmap', 'fr');
        try {
            for (const code of codes) {
                xtool('keys', `d:${shift}`, `d:${code}`, 's:30', `u:${shift}`, 's:30', `u:${code}`);
            }
            await sleep(200);
        } finally {
            run('setxkbmap', 'us');
        }
    },
    // Repeats as an X server sends them without detectable auto-repeat: a
    // release and a press together.
    async hold(key, repeats) {
        focusFront();
        await sleep(50);
        xtool('hold', codeOf(key), String(repeats), '33');
        await sleep(100);
    },
};

run('setxkbmap', 'us');
try {
    await new Tour(adapter, 'desktop').run();
    console.log('PASS: the tour');
} catch (error) {
    console.error(`FAIL: ${error.message}`);
    process.exitCode = 1;
} finally {
    agent.stdin.end();
}
