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
import { readPng, readPngBuffer } from './png.mjs';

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

// A page without the playground's script: errors recorded, nothing waited for.
async function openPageNoWait(url) {
  const p = await browser.newPage();
  p.on('console', m => { if (m.type() === 'error') problems.push(`${url}: console: ${m.text()}`); });
  p.on('pageerror', e => problems.push(`${url}: ${e.message}`));
  await p.goto(url);
  return p;
}

async function openPage(url) {
  const p = await openPageNoWait(url);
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


// The form's fields, by id (checkboxes true/false), and the kept-state badges.
async function formState(p) {
  return p.evaluate(() => {
    const v = {};
    for (const el of document.querySelectorAll('#ink-form input, #ink-form select')) {
      if (el.id) v[el.id] = el.type === 'checkbox' ? el.checked : el.value;
    }
    v.kept = [...document.querySelectorAll('#kept .badge')].map(b => b.textContent);
    return v;
  });
}

test('the form shows what the controls keep; Restart and Reset start from the defaults', async () => {
  await page.click('#reset');
  const defaults = await formState(page);
  assert.deepEqual(defaults.kept, []);
  const fresh = { log: await page.evaluate(() => window.qvPage.log()), picture: await canvasPixels(page) };

  // IMC_GREY_BLACK and IMC_SET_BACKCOLOR are kept for good, whatever code follows;
  // IMC_HIDE_LABEL until a low code's word 67 (the form's label box) shows the label again,
  // and IMC_TANK_FLAT hides it too. The opaque background cannot be unchecked (no command
  // takes it back), and checking it restarts nothing: the log goes on.
  const kept = async () => (await formState(page)).kept;
  await page.selectOption('#code', '17');
  assert.deepEqual(await kept(), ['label hidden']);
  await page.selectOption('#code', '27');
  await page.selectOption('#code', '18');
  assert.deepEqual(await kept(), ['label hidden', 'grey black']);
  const before = lineCount(await page.evaluate(() => window.qvPage.log()));
  await page.check('#opaque');
  let f = await formState(page);
  assert.deepEqual(f.kept, ['label hidden', 'opaque #ffffff', 'grey black']);
  assert.equal(f.code, '18');
  assert.equal(f.opaque, true);
  assert.equal(await page.isDisabled('#opaque'), true);
  assert.ok(lineCount(await page.evaluate(() => window.qvPage.log())) > before);
  // The form's label box shows the hidden label: a low code sends word 67 = 0 until it is
  // checked again.
  await page.selectOption('#code', '15');
  assert.equal((await formState(page)).label, false);
  assert.deepEqual(await kept(), ['label hidden', 'opaque #ffffff', 'grey black']);
  await page.check('#label');
  assert.deepEqual(await kept(), ['opaque #ffffff', 'grey black']);
  await page.selectOption('#code', '33');
  assert.deepEqual(await kept(), ['label hidden', 'opaque #ffffff', 'grey black']);
  assert.equal((await formState(page)).label, false);
  // Every level slider shows its value.
  await page.selectOption('#code', '14');
  await page.fill('#level-3', '37');
  assert.equal(await page.textContent('#level-3 + output'), '37');
  // Code 4 reads no block: every block field is off; code 26 reads only the colour.
  await page.selectOption('#code', '4');
  for (const id of ['#ink', '#inkset', '#slot', '#height', '#module', '#level-3']) assert.equal(await page.isDisabled(id), true, id);
  await page.selectOption('#code', '15');
  await page.check('#label');
  for (const id of ['#ink', '#slot', '#height', '#module', '#label', '#level-3']) assert.equal(await page.isDisabled(id), false, id);
  for (const id of ['#inkset', '#picture', '#level-2']) assert.equal(await page.isDisabled(id), true, id);

  // The position is what the track bar answers: outside the range TBC_SETPOS gives the
  // minimum; with "follow" off a drag to the far right still shows the maximum.
  await page.fill('#tb-pos', '999');
  await page.press('#tb-pos', 'Enter');
  assert.equal((await formState(page))['tb-pos'], '0');
  await page.uncheck('#follow');
  const { t } = await placed(page);
  let pt = await parentPoint(page, t.x + 12, t.y + 10);
  await page.mouse.move(pt.x, pt.y);
  await page.mouse.down();
  pt = await parentPoint(page, t.x + t.cx + 20, t.y + 10);
  await page.mouse.move(pt.x, pt.y, { steps: 10 });
  await page.mouse.up();
  assert.equal((await formState(page))['tb-pos'], '100');
  assert.equal(await page.evaluate(() => document.getElementById('screen').getAttribute('aria-valuetext')),
    'ink meter m: display code 15 IMC_SLOT_LOW, opaque background, grey black; track bar t: position 100, range 0 to 100');

  // Restart and Reset: the playground as it loads, its form the defaults, nothing kept.
  for (const button of ['#restart', '#reset']) {
    await page.click(button);
    assert.deepEqual(await formState(page), defaults, button);
    assert.equal(await page.evaluate(() => window.qvPage.log()), fresh.log, button);
    assert.equal(pictureDifference(await canvasPixels(page), fresh.picture), '', button);
  }
});

test('the session is in the URL: the link reopens the same state', async () => {
  await page.click('#reset');
  await page.selectOption('#code', '29');
  await page.fill('#height', '60');
  await page.press('#height', 'Enter');
  await page.selectOption('#parent-bg', 'checker');
  await page.check('#opaque');
  await page.fill('#line', 'tb t 7 1');
  await page.press('#line', 'Enter');
  await page.click('#copy-link');
  const link = await page.inputValue('#link');
  assert.equal(link, await page.evaluate(() => location.href));
  const want = { log: await page.evaluate(() => window.qvPage.log()), form: await formState(page), picture: await canvasPixels(page) };
  const p = await openPage(link);
  assert.equal(await p.evaluate(() => window.qvPage.log()), want.log);
  assert.deepEqual(await formState(p), want.form);
  assert.equal(pictureDifference(await canvasPixels(p), want.picture), '');
  assert.equal(await p.evaluate(() => location.href), link);
  await assertSameAsNative(p, 'url');
  await p.close();
  // A gallery scene part played comes back at the same step.
  await loadScene(page, 'tb-keys');
  await page.click('#step');
  await page.click('#step');
  const q = await openPage(await page.evaluate(() => location.href));
  assert.deepEqual(await q.evaluate(() => window.qvPage.scene()), await page.evaluate(() => window.qvPage.scene()));
  await q.close();
});

test('a touch drag moves the thumb and lets it go', async () => {
  const context = await browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 800 } });
  const p = await context.newPage();
  p.on('pageerror', e => problems.push(`touch: ${e.message}`));
  await p.goto(pathToFileURL(pagePath).href);
  await p.waitForFunction(() => window.qvPage && window.qvPage.ready(), null, { timeout: 60000 });
  await p.uncheck('#follow');
  const { t } = await placed(p);
  await p.locator('#screen').scrollIntoViewIfNeeded();
  const cdp = await context.newCDPSession(p);
  const touch = async (type, x, y) => {
    const pt = await parentPoint(p, x, y);
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: pt.x, y: pt.y }] });
  };
  const from = lineCount(await p.evaluate(() => window.qvPage.log()));
  // From the thumb at 50 (column 112) to the column of 80 (172), pixel by pixel.
  await touch('touchStart', t.x + 112, t.y + 10);
  for (let x = 113; x <= 172; x++) await touch('touchMove', t.x + x, t.y + 10);
  await touch('touchEnd');
  const log = await p.evaluate(() => window.qvPage.log());
  const got = positions(log, 't', from);
  assert.equal(got[got.length - 1], 80);
  assert.match(log.split('\n').slice(from).filter(l => /: (down|move|up) /.test(l)).pop(), /: up t \d+ 10 = 0$/);
  assert.equal(await p.evaluate(() => window.qvPage.capture()), -1);
  // A pen or touch that the browser takes back mid-drag (pointercancel) lets the thumb go too.
  const before = lineCount(await p.evaluate(() => window.qvPage.log()));
  await touch('touchStart', t.x + 172, t.y + 10);
  await touch('touchMove', t.x + 180, t.y + 10);
  assert.notEqual(await p.evaluate(() => window.qvPage.capture()), -1);
  await p.evaluate(() => document.getElementById('screen').dispatchEvent(new PointerEvent('pointercancel',
    { pointerId: 1, pointerType: 'touch', bubbles: true })));
  assert.equal(await p.evaluate(() => window.qvPage.capture()), -1);
  assert.match((await p.evaluate(() => window.qvPage.log())).split('\n').slice(before).filter(l => /: (down|move|up) /.test(l)).pop(),
    /: up t \d+ 10 = 0$/);
  await touch('touchEnd');
  await assertSameAsNative(p, 'touch');
  await context.close();
});

test('a script with an error shows it where the picture was', async () => {
  await loadScene(page, 'im13-click');
  await page.click('#to-end');
  await page.setInputFiles('#open', { name: 'broken.qvs', mimeType: 'text/plain', buffer: Buffer.from('parent 100 50\nink nowhere 3\n') });
  await page.waitForFunction(() => window.qvPage.scene().name === 'broken');
  assert.equal(await page.isVisible('#screen'), false);
  assert.match(await page.textContent('#stage-error'), /^line 2: .*nowhere/);
  assert.match(await page.textContent('#status'), /^broken: line 2: /);
  // The next scene shows no picture before its parent exists, then its own.
  await loadScene(page, 'im13-click');
  assert.equal(await page.isVisible('#screen'), false);
  await page.click('#to-end');
  assert.equal(await page.isVisible('#stage-error'), false);
  assert.equal(await page.isVisible('#screen'), true);
});

test('the keyboard reaches "Open script…"; the canvas tells its state to assistive technology', async () => {
  await page.click('#reset');
  // Enter on the focused button opens the file input's dialog (held back here).
  await page.focus('#open-button');
  await page.evaluate(() => document.getElementById('open').addEventListener('click', e => {
    e.preventDefault();
    window.qvOpenAsked = true;
  }, { once: true }));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.qvOpenAsked === true, null, { timeout: 5000 });
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const canvasNode = nodes.find(n => n.role && n.role.value === 'application');
  assert.ok(canvasNode, 'the canvas is in the accessibility tree');
  assert.match(canvasNode.description.value, /track bar t: position 50, range 0 to 100/);
  await cdp.detach();
});

// At a device pixel ratio of 1.25 and 8× every pixel of the picture is an 8 × 8 block of
// device pixels of its colour; the inspector names the pixel under the pointer.
test('zoom 8× is exact in device pixels; the inspector reads the pixel', async () => {
  const context = await browser.newContext({ deviceScaleFactor: 1.25, viewport: { width: 1600, height: 1000 } });
  const p = await context.newPage();
  await p.goto(pathToFileURL(pagePath).href);
  await p.waitForFunction(() => window.qvPage && window.qvPage.ready(), null, { timeout: 60000 });
  await loadScene(p, 'im02-black-low-small');
  await p.click('#to-end');
  await p.selectOption('#zoom', '8');
  const pic = await canvasPixels(p);
  const r = await p.evaluate(() => {
    const c = document.getElementById('screen').getBoundingClientRect();
    const b = document.getElementById('canvas-box').getBoundingClientRect();
    return { x: c.x, y: c.y, w: c.width, right: Math.min(c.right, b.right - 4), bottom: Math.min(c.bottom, b.bottom - 4) };
  });
  assert.equal(r.w, pic.cx * 8 / 1.25);
  const shot = readPngBuffer(await p.screenshot({ scale: 'device' }));
  const ox = Math.round(r.x * 1.25), oy = Math.round(r.y * 1.25);
  let bad = 0, first = '';
  for (let Y = oy; Y < Math.floor(r.bottom * 1.25); Y++) {
    for (let X = ox; X < Math.floor(r.right * 1.25); X++) {
      const i = 4 * (Math.floor((Y - oy) / 8) * pic.cx + Math.floor((X - ox) / 8));
      const j = 4 * (Y * shot.cx + X);
      if (pic.rgba.readUIntBE(i, 3) !== shot.rgba.readUIntBE(j, 3)) {
        if (!bad) first = `(${X - ox}, ${Y - oy})`;
        bad++;
      }
    }
  }
  assert.equal(bad, 0, `${bad} device pixels differ from the picture, the first at ${first}`);
  // The pointer on pixel (30, 40): its coordinates and colour.
  await p.mouse.move(r.x + (30 + 0.5) * 8 / 1.25, r.y + (40 + 0.5) * 8 / 1.25);
  const i = 4 * (40 * pic.cx + 30);
  assert.match(await p.textContent('#inspect'), new RegExp(`^\\(30, 40\\) rgb\\(${pic.rgba[i]}, ${pic.rgba[i + 1]}, ${pic.rgba[i + 2]}\\) `));
  await context.close();
});

// The host code of a session (the form, the mouse, the keyboard with its repeat, the parent's
// background): built against the native build and run, it writes the page's picture; it
// builds for Windows with mingw-w64 too.
test('the code panel\'s C builds on both targets and gives the page\'s picture', async () => {
  await page.click('#reset');
  await page.selectOption('#code', '32');
  await page.selectOption('#picture', '1 1');
  await page.selectOption('#parent-bg', 'checker');
  await page.check('#opaque');
  const { t } = await placed(page);
  let pt = await parentPoint(page, t.x + 112, t.y + 10);
  await page.mouse.move(pt.x, pt.y);
  await page.mouse.down();
  pt = await parentPoint(page, t.x + 60, t.y + 10);
  await page.mouse.move(pt.x, pt.y, { steps: 8 });
  await page.mouse.up();
  await page.keyboard.down('ArrowRight');
  await page.keyboard.down('ArrowRight');
  await page.waitForTimeout(350);
  await page.keyboard.up('ArrowRight');
  await page.click('#code-panel summary');
  await page.waitForFunction(() => document.getElementById('code-text').textContent !== '');
  const code = await page.textContent('#code-text');
  assert.equal(code, await page.evaluate(() => window.qvPage.code()));
  assert.match(code, /QvInkMeterCommand\(hwnd_m, IMC_TANK_OVERLAY, &params\);/);
  assert.match(code, /Ticks\(\d+\);/);
  const notes = await page.$$eval('#notifications li', li => li.map(l => l.textContent));
  assert.ok(notes.some(n => /^line \d+: t WM_HSCROLL, position \d+ \(classic layout\)$/.test(n)), notes.join('\n'));

  const dir = join(out, 'host-code');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const source = join(dir, 'session.c');
  writeFileSync(source, code);
  const native = dirname(qvscene);
  execFileSync('cc', ['-std=c89', '-Wall', '-Werror', '-I', join(top, 'include'), '-I', join(top, 'platform/include'),
    source, '-o', join(dir, 'session'), '-L', native, '-lqvplatform', `-Wl,-rpath,${native}`], { stdio: 'inherit' });
  execFileSync(join(dir, 'session'), [join(dir, 'session.ppm')], { stdio: ['ignore', 'ignore', 'inherit'] });
  assert.equal(pictureDifference(await canvasPixels(page), readPpm(join(dir, 'session.ppm'))), '');
  execFileSync('i686-w64-mingw32-gcc', ['-std=c89', '-Wall', '-Werror', '-I', join(top, 'include'), source,
    '-o', join(dir, 'session.exe'), '-lgdi32'], { stdio: 'inherit' });
  assert.ok(existsSync(join(dir, 'session.exe')));
});

// A binary PPM (P6, 8 bits) as { cx, cy, rgba }.
function readPpm(path) {
  const buf = readFileSync(path);
  const m = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(buf.toString('latin1', 0, 64));
  assert.ok(m, `${path}: not a PPM file`);
  const cx = Number(m[1]), cy = Number(m[2]), at = m[0].length;
  const rgba = Buffer.alloc(cx * cy * 4, 255);
  for (let i = 0; i < cx * cy; i++) buf.copy(rgba, 4 * i, at + 3 * i, at + 3 * i + 3);
  return { cx, cy, rgba };
}

// The Docs panel shows the reference pages' own words for the selected code and the track
// bar's last command: read here from docs/ (what the page must show, word for word).
test('the Docs panel gives the reference entries of the code and the command', async () => {
  const inkmeter = readFileSync(join(top, 'docs/inkmeter.md'), 'utf8');
  const trackbar = readFileSync(join(top, 'docs/trackbar.md'), 'utf8');
  const plain = text => text.replace(/\s+/g, ' ').replace(/`|\*\*/g, '').trim();
  const item = (start) => plain(new RegExp(`^- \\*\\*${start}[^]*?(?=\\n- |\\n\\n)`, 'm').exec(inkmeter)[0].slice(2));
  // innerText, as a reader sees it: each paragraph and list item of the entry on its own line.
  const docsText = async () => plain(await page.innerText('#docs-text'));
  await page.click('#reset');
  if (!(await page.evaluate(() => document.getElementById('docs-panel').open))) await page.click('#docs-panel summary');
  await page.waitForFunction(() => document.getElementById('docs-text').textContent !== '');
  await page.selectOption('#code', '17');
  let text = await docsText();
  assert.ok(text.includes(item('17 `IMC_HIDE_LABEL`')), text);
  assert.ok(text.includes('RGB(0, 128, 128)'), 'the key colour');
  await page.selectOption('#code', '30');
  text = await docsText();
  assert.ok(text.includes(item('29 `IMC_TANK_LEVEL`')), text);
  assert.ok(text.includes('the label needs the picture: where no picture fits, there is no label'), text);
  await page.fill('#tb-mark', '30');
  await page.press('#tb-mark', 'Enter');
  const setpos = plain(/### TBC_SETPOS \(2\)\n\n([^#]*)/.exec(trackbar)[1]);
  text = await docsText();
  assert.ok(text.includes('Track bar: TBC_SETPOS (2)') && text.includes(setpos), text);
  await page.fill('#line', 'tb t TBC_SETMARK 40');
  await page.press('#line', 'Enter');
  assert.ok((await docsText()).includes('Track bar: TBC_SETMARK (5)'));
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
    const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm' };
    res.writeHead(200, { 'content-type': types[file.split('.').pop()] || 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  try {
    const p = await openPage(`http://127.0.0.1:${server.address().port}/${basename(pagePath)}`);
    await loadScene(p, 'im13-click');
    await p.click('#to-end');
    assert.equal(await p.evaluate(() => window.qvPage.log()), readFileSync(join(out, 'gallery', 'im13-click.log'), 'utf8'));
    // Served, the page streams the WebAssembly file.
    const fetched = await p.evaluate(() => performance.getEntriesByType('resource').map(e => new URL(e.name).pathname));
    assert.ok(fetched.includes('/qvplayground.wasm'), fetched.join(' '));
    assert.ok(!fetched.includes('/qvplayground-wasm.js'), 'a served page reads no copy of the WebAssembly: ' + fetched.join(' '));
    await p.close();
  } finally {
    server.close();
  }
});

// playground.html holds everything, the WebAssembly too: copied alone, it plays from file://.
test('the one-file page alone plays from file://', async () => {
  const dir = join(out, 'alone');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const alone = join(dir, 'playground.html');
  writeFileSync(alone, readFileSync(join(dirname(pagePath), 'playground.html')));
  const p = await openPage(pathToFileURL(alone).href);
  await loadScene(p, 'im13-click');
  await p.click('#to-end');
  assert.equal(await p.evaluate(() => window.qvPage.log()), readFileSync(join(out, 'gallery', 'im13-click.log'), 'utf8'));
  await p.close();
});

// The gallery page (scripts/gallery_page.py) of the native run, with the Windows build's
// pictures beside it where the win32 preset's scene comparison left them
// (build/scene-diff/win32, QV_SCENE_DIFF_DIR): every picture loads at twice its size, each
// scene shows its difference picture or "identical", the contents list every scene once.
test('the gallery shows Linux, Wine and their difference at 2x, with contents', async t => {
  const wine = process.env.QV_SCENE_DIFF_DIR || join(top, 'build/scene-diff/win32');
  if (!existsSync(wine)) return t.skip(`no Wine pictures in ${wine} (the win32 preset's scene_differential makes them)`);
  const dir = join(out, 'gallery');
  execFileSync('python3', [join(top, 'scripts/gallery_page.py'), dir, sceneDir, 'browser test', '--wine', wine,
    '--playground', pathToFileURL(pagePath).href], { stdio: 'inherit' });
  const p = await openPageNoWait(pathToFileURL(join(dir, 'index.html')).href);
  const sections = await p.$$eval('section[id]', all => all.map(s => ({
    id: s.id,
    figures: [...s.querySelectorAll('figure')].map(f => ({
      caption: f.querySelector('figcaption').textContent,
      img: f.querySelector('img') ? f.querySelector('img').getAttribute('src') : null,
      text: f.querySelector('p') ? f.querySelector('p').textContent : null,
    })),
  })));
  const names = readdirSync(sceneDir).filter(f => f.endsWith('.qvs')).map(f => basename(f, '.qvs')).sort();
  assert.deepEqual(sections.map(s => s.id).sort(), names);
  for (const s of sections) {
    const diff = existsSync(join(wine, s.id + '.diff.png'));
    assert.deepEqual(s.figures.map(f => f.img ? f.img.split('/').pop() : f.text),
      [s.id + '.png', s.id + '.png', diff ? s.id + '.diff.png' : 'identical'], s.id);
  }
  const toc = await p.$$eval('nav a', all => all.map(a => a.getAttribute('href')));
  assert.deepEqual([...toc].sort(), names.map(n => '#' + n));
  // Every picture loaded, shown at twice its size.
  await p.evaluate(() => Promise.all([...document.images].map(img => { img.loading = 'eager'; return img.decode().catch(() => null); })));
  const bad = await p.$$eval('img', all => all.filter(i => !i.naturalWidth || i.width !== 2 * i.naturalWidth ||
    i.height !== 2 * i.naturalHeight).map(i => i.getAttribute('src')));
  assert.deepEqual(bad, []);
  await p.close();
});

test('no console error', () => {
  assert.deepEqual(problems, []);
});
