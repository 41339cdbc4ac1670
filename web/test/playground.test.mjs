// The playground page in a real browser (Debian's Chromium, headless): every gallery scene
// played in the page gives the native scene runner's picture and log; a real drag, the End
// key and a held arrow key move the track bar as its documented geometry and key repeat say,
// and the whole session, saved as a script and played natively, gives the same log and
// picture; a click on the gauge notifies the parent; the page works from file:// and from a
// static server and logs no console error.
//
//   node web/test/playground.test.mjs      (scripts/web-test sets the paths below)
//   QV_WEB_PAGE  the page (build/web/index.html)    QV_QVSCENE  the native qvscene
//   QV_WEB_TEST_OUT  a directory for the native runs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { basename, dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launch } from './browser.mjs';
import { readPng } from './png.mjs';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pagePath = process.env.QV_WEB_PAGE || join(top, 'build/web/index.html');
const qvscene = process.env.QV_QVSCENE || join(top, 'build/native/qvscene');
const out = process.env.QV_WEB_TEST_OUT || join(top, 'build/web/browser-test');
const sceneDir = join(top, 'host/scenes');

let browser, page;
const problems = [];  // console errors and page errors, of every page opened

// Plays scripts with the native runner into dir: { log, png } per scene name.
function playNative(dir, scripts) {
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  execFileSync(qvscene, ['-o', dir, ...scripts], { stdio: ['ignore', 'ignore', 'inherit'] });
}

async function openPage(url) {
  const p = await browser.newPage();
  p.on('console', m => { if (m.type() === 'error') problems.push(`${url}: console: ${m.text()}`); });
  p.on('pageerror', e => problems.push(`${url}: ${e.message}`));
  await p.goto(url);
  await p.waitForFunction(() => window.qvPage && window.qvPage.ready(), null, { timeout: 60000 });
  return p;
}

// What the canvas shows, RGBA.
async function canvasPixels(p) {
  const r = await p.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return { cx: c.width, cy: c.height, data: btoa(s) };
  });
  return { cx: r.cx, cy: r.cy, rgba: Buffer.from(r.data, 'base64') };
}

// '' when the pictures are equal, else what differs.
function pictureDifference(a, b) {
  if (a.cx !== b.cx || a.cy !== b.cy) return `size ${a.cx}x${a.cy} against ${b.cx}x${b.cy}`;
  let n = 0, first = -1;
  for (let i = 0; i < a.cx * a.cy; i++) {
    if (a.rgba.readUInt32BE(4 * i) !== b.rgba.readUInt32BE(4 * i)) {
      if (first < 0) first = i;
      n++;
    }
  }
  if (!n) return '';
  const hex = (img, i) => img.rgba.subarray(4 * i, 4 * i + 3).toString('hex');
  return `${n} pixels differ, the first at (${first % a.cx}, ${Math.floor(first / a.cx)}): ` +
    `${hex(a, first)} against ${hex(b, first)}`;
}

async function loadScene(p, name) {
  await p.selectOption('#scene-list', name);
  assert.equal((await p.evaluate(() => window.qvPage.scene())).name, name);
}

// A point of the parent's client area, in the page's coordinates (the canvas is zoomed).
async function parentPoint(p, x, y) {
  const box = await p.locator('#screen').boundingBox();
  const cx = await p.evaluate(() => document.getElementById('screen').width);
  const zoom = box.width / cx;
  return { x: box.x + (x + 0.5) * zoom, y: box.y + (y + 0.5) * zoom };
}

// The positions that the parent's WM_HSCROLL notifications from track bar t carry, in the
// log lines from index `from` on (classic layout: the low word of lParam).
function positions(log, t, from = 0) {
  const re = new RegExp(`WM_HSCROLL wParam=0x00000000 lParam=MAKELONG\\((\\d+),LOWORD\\(${t}\\)\\)`);
  return log.split('\n').slice(from).map(l => re.exec(l)).filter(Boolean).map(m => Number(m[1]));
}

const lineCount = log => log.split('\n').length - 1;

// The page's session saved as a script and played natively: the same log and picture.
async function assertSameAsNative(p, what) {
  const s = await p.evaluate(() => ({ script: window.qvPage.script(), log: window.qvPage.log(),
    name: window.qvPage.scene().name }));
  const dir = join(out, 'replay-' + what);
  mkdirSync(dir, { recursive: true });
  const file = join(dir, s.name + '.qvs');
  writeFileSync(file, s.script);
  playNative(join(dir, 'native'), [file]);
  // The page's own notes ("# ...") are no part of the runner's log.
  assert.equal(s.log.replace(/^# .*\n/gm, ''), readFileSync(join(dir, 'native', s.name + '.log'), 'utf8'),
    `${what}: the page's log differs from the native run of its script (${file})`);
  const diff = pictureDifference(await canvasPixels(p), readPng(join(dir, 'native', s.name + '.png')));
  assert.equal(diff, '', `${what}: the page's picture differs from the native run of its script`);
}

before(async () => {
  playNative(join(out, 'gallery'), readdirSync(sceneDir).filter(f => f.endsWith('.qvs')).map(f => join(sceneDir, f)));
  browser = await launch();
  page = await openPage(pathToFileURL(pagePath).href);
});

after(async () => {
  if (browser) await browser.close();
});

test('every gallery scene played in the page gives the native picture and log', async () => {
  const names = readdirSync(sceneDir).filter(f => f.endsWith('.qvs')).map(f => basename(f, '.qvs'));
  assert.ok(names.length > 50);
  const bad = [];
  for (const name of names) {
    await loadScene(page, name);
    await page.click('#to-end');
    const log = await page.evaluate(() => window.qvPage.log());
    if (log !== readFileSync(join(out, 'gallery', name + '.log'), 'utf8')) bad.push(`${name}: the log differs`);
    const diff = pictureDifference(await canvasPixels(page), readPng(join(out, 'gallery', name + '.png')));
    if (diff) bad.push(`${name}: ${diff}`);
  }
  assert.deepEqual(bad, []);
});

test('a script opened from a file plays as qvscene plays it', async () => {
  await page.setInputFiles('#open', join(sceneDir, 'im13-click.qvs'));
  await page.waitForFunction(() => window.qvPage.scene().name === 'im13-click');
  await page.click('#to-end');
  assert.equal(await page.evaluate(() => window.qvPage.log()), readFileSync(join(out, 'gallery', 'im13-click.log'), 'utf8'));
});

test('a scene steps one command at a time and ends as a whole run does', async () => {
  await loadScene(page, 'tb-keys');
  const start = await page.evaluate(() => window.qvPage.scene());
  assert.equal(start.played, 0);
  for (let i = 1; i <= 3; i++) {
    await page.click('#step');
    assert.equal((await page.evaluate(() => window.qvPage.scene())).played, i);
  }
  // Three commands: the scene's name and three numbered lines.
  assert.equal((await page.evaluate(() => window.qvPage.log())).split('\n').filter(l => /^\d+: /.test(l)).length, 3);
  // Play steps on its own until stopped.
  await page.click('#play');
  await page.waitForFunction(() => window.qvPage.scene().played >= 6, null, { timeout: 10000 });
  await page.click('#play');
  const stopped = (await page.evaluate(() => window.qvPage.scene())).played;
  await page.waitForTimeout(600);
  assert.equal((await page.evaluate(() => window.qvPage.scene())).played, stopped);
  while (!(await page.evaluate(() => window.qvPage.scene())).finished) await page.click('#step');
  assert.equal(await page.evaluate(() => window.qvPage.log()), readFileSync(join(out, 'gallery', 'tb-keys.log'), 'utf8'));
  assert.equal(pictureDifference(await canvasPixels(page), readPng(join(out, 'gallery', 'tb-keys.png'))), '');
});

// tb-mouse leaves track bar t1 (8, 8, 129 x 30, range 0..10) at position 5. Its columns are
// those of the documented example for a width of 129 and a span of 10: 12, 22, 33, 43, 54,
// 64, 75, 85, 96, 106, 117; the thumb at 64 takes the press.
test('a real drag, the End key and a held arrow key move the track bar', async () => {
  await loadScene(page, 'tb-mouse');
  await page.click('#to-end');
  const x0 = 8, y0 = 8;
  let from = lineCount(await page.evaluate(() => window.qvPage.log()));
  let pt = await parentPoint(page, x0 + 64, y0 + 10);
  await page.mouse.move(pt.x, pt.y);
  await page.mouse.down();
  // Pixel by pixel to the maximum's column, back to the column of 2, then far to the left.
  for (const [x, steps] of [[x0 + 117, 53], [x0 + 33, 84], [x0 - 60, 93]]) {
    pt = await parentPoint(page, x, y0 + 10);
    await page.mouse.move(pt.x, pt.y, { steps });
  }
  await page.mouse.up();
  let log = await page.evaluate(() => window.qvPage.log());
  assert.deepEqual(positions(log, 't1', from), [6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0]);
  assert.match(log, /: down t1 64 10 = 0\n/);

  // The press gave the track bar the focus; End moves to the maximum, Home to the minimum.
  from = lineCount(log);
  await page.keyboard.press('End');
  await page.keyboard.press('Home');
  log = await page.evaluate(() => window.qvPage.log());
  assert.deepEqual(positions(log, 't1', from), [10, 0]);

  // Held right arrow: one step at the key-down, none at the keyboard's first repeat, then one
  // per 100 ms tick of the control's timer, the ticks timed by the browser's clock.
  from = lineCount(log);
  await page.keyboard.down('ArrowRight');
  await page.keyboard.down('ArrowRight');  // the keyboard's repeat (bit 30)
  const t0 = Date.now();
  await page.waitForTimeout(450);
  await page.keyboard.down('ArrowRight');
  await page.waitForTimeout(200);
  const held = Date.now() - t0;
  await page.keyboard.up('ArrowRight');
  log = await page.evaluate(() => window.qvPage.log());
  const lines = log.split('\n').slice(from);
  assert.match(lines[0], /^\d+: key t1 RIGHT = 0$/);
  assert.match(lines[1], /WM_HSCROLL .*MAKELONG\(1,LOWORD\(t1\)\)/);
  assert.match(lines[2], /^\d+: key t1 RIGHT repeat = 0$/);
  const ticks = lines.map(l => / = (\d+) tick\(s\)$/.exec(l)).filter(Boolean).reduce((n, m) => n + Number(m[1]), 0);
  // A loaded machine may run the page's clock late, never early.
  assert.ok(ticks >= Math.min(3, Math.floor(held / 100) - 3) && ticks <= Math.ceil(held / 100) + 1,
    `${ticks} ticks in ${held} ms`);
  // One value per tick up to the maximum, 10, where a tick moves nothing and sends nothing.
  assert.deepEqual(positions(log, 't1', from), Array.from({ length: Math.min(ticks + 1, 10) }, (_, i) => i + 1));
  assert.match(lines[lines.length - 2], /^\d+: keyup t1 RIGHT = 0$/);

  await assertSameAsNative(page, 'tb-mouse');
});

// The playground's controls, where its script puts them: { x, y, cx, cy } by name.
async function placed(p) {
  const script = await p.evaluate(() => window.qvPage.script());
  const at = {};
  for (const m of script.matchAll(/^(?:inkmeter|trackbar) (\w+) (-?\d+) (-?\d+) (\d+) (\d+)$/gm))
    at[m[1]] = { x: Number(m[2]), y: Number(m[3]), cx: Number(m[4]), cy: Number(m[5]) };
  return at;
}

test('the form sends the real commands, a click on the gauge notifies, the slider sets the level', async () => {
  await loadScene(page, 'playground');
  const { m, t } = await placed(page);
  let from = lineCount(await page.evaluate(() => window.qvPage.log()));
  // The gauge, with the control ID 42 of the form: WM_COMMAND with its low word and the
  // meter's handle.
  let pt = await parentPoint(page, m.x + 40, m.y + 70);
  await page.mouse.click(pt.x, pt.y);
  let log = await page.evaluate(() => window.qvPage.log());
  assert.match(log.split('\n').slice(from).join('\n'), /: down m 40 70 = 0\n\d+:   WM_COMMAND wParam=0x0000002A lParam=m\n/);

  // Every display code in turn, each group's setup where the group changes.
  from = lineCount(log);
  for (let code = 0; code <= 33; code++) await page.selectOption('#code', String(code));
  log = await page.evaluate(() => window.qvPage.log());
  for (const setup of [0, 5, 9, 13, 28]) assert.match(log, new RegExp(`: ink m ${setup} = 0\n`));
  for (let code = 0; code <= 33; code++) assert.match(log, new RegExp(`: ink m ${code} = 0\n`));

  // The tank at the level that the track bar sets. Its range 0..100 over 224 columns: value v
  // at column 12 + 2v, so the thumb of 50 stands at 112; dragged to the far right: 100.
  await page.selectOption('#code', '29');
  assert.equal(t.cx, 224);
  pt = await parentPoint(page, t.x + 112, t.y + 10);
  await page.mouse.move(pt.x, pt.y);
  await page.mouse.down();
  pt = await parentPoint(page, t.x + t.cx + 20, t.y + 10);
  await page.mouse.move(pt.x, pt.y, { steps: 20 });
  await page.mouse.up();
  log = await page.evaluate(() => window.qvPage.log());
  assert.match(log, /MAKELONG\(100,LOWORD\(t\)\)\n(?:\d+: block [^\n]*\n)*\d+: ink m 29 = 0\n/);

  await page.selectOption('#module', '0');
  await page.check('#opaque');
  await page.uncheck('#ink-enabled');
  // Lines typed by hand: one that the parser refuses is reported and the scene goes on.
  for (const line of ['no such command', 'tb t 7 0']) {
    await page.fill('#line', line);
    await page.press('#line', 'Enter');
  }
  log = await page.evaluate(() => window.qvPage.log());
  assert.match(log, /# refused: line \d+: unknown command 'no'\n\d+: tb t 7 0 = 0\n\d+:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG\(99,LOWORD\(t\)\)\n/);
  await assertSameAsNative(page, 'playground');
});

test('the page works from a static server too', async () => {
  const root = dirname(pagePath);
  const server = createServer((req, res) => {
    const file = join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(root) || !existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'content-type': file.endsWith('.html') ? 'text/html' : 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  try {
    const p = await openPage(`http://127.0.0.1:${server.address().port}/${basename(pagePath)}`);
    await loadScene(p, 'im13-click');
    await p.click('#to-end');
    assert.equal(await p.evaluate(() => window.qvPage.log()), readFileSync(join(out, 'gallery', 'im13-click.log'), 'utf8'));
    await p.close();
  } finally {
    server.close();
  }
});

test('no console error', () => {
  assert.deepEqual(problems, []);
});
