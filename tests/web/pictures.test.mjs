// The pictures the page draws as steps (tools/svg_drawing.py) look as their
// SVG does in the browser: each is drawn both ways, at its own size and at
// twice it, and compared pixel by pixel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withPage } from './lib.mjs';

const ASSETS = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'assets');
const pictures = readdirSync(ASSETS)
    .filter((name) => name.endsWith('.svg'))
    .map((name) => ({ id: name.slice(0, -4), svg: readFileSync(join(ASSETS, name), 'utf8') }));

// Two renderings of one picture: the page's, and the browser's of its SVG.
// Edges may differ by their anti-aliasing, nothing more.
async function compare(page, { id, svg }, scale) {
    return page.evaluate(
        async ({ id, svg, scale }) => {
            const image = new Image();
            image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
            await image.decode();
            const width = Math.ceil(image.naturalWidth * scale), height = Math.ceil(image.naturalHeight * scale);
            const draw = (how) => {
                const canvas = document.createElement('canvas');
                canvas.width = width;
                canvas.height = height;
                const context = canvas.getContext('2d');
                how(context);
                return context.getImageData(0, 0, width, height).data;
            };
            const theSvg = draw((context) => context.drawImage(image, 0, 0, width, height));
            // The page makes its pictures when idle: this one may come later.
            let drawn;
            for (let tries = 0; tries < 100; ++tries) {
                drawn = draw((context) => Module.aritmeticaDrawPicture(context, id, 0, 0, width, height));
                if (drawn.some((value) => value !== 0)) break;
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            let far = 0, worst = 0;
            for (let i = 0; i < drawn.length; i += 4) {
                let difference = 0;
                for (let c = 0; c < 4; ++c) difference = Math.max(difference, Math.abs(drawn[i + c] - theSvg[i + c]));
                worst = Math.max(worst, difference);
                if (difference > 64) ++far;
            }
            return { pixels: width * height, far, worst };
        },
        { id, svg, scale },
    );
}

test('every picture drawn as steps looks as its SVG does', async () => {
    await withPage(async (page) => {
        const drawn = await page.evaluate(() => typeof Module.aritmeticaDrawPicture);
        assert.equal(drawn, 'function');
        for (const picture of pictures) {
            for (const scale of [1, 2]) {
                const { pixels, far, worst } = await compare(page, picture, scale);
                // A few edge pixels at most differ much.
                assert.ok(far <= pixels * 0.002, `${picture.id} at ${scale}x: ${far} of ${pixels} pixels differ (worst ${worst})`);
            }
        }
    });
});
