// The playground page: a host of the controls written in scene lines. Every form change and
// every mouse and keyboard event on the canvas becomes a line of the scene runner's language
// (host/README.md), run at once by the WebAssembly side (web/playground.cpp); the log shows
// what qvscene would log for the same script, and "Save script" gives that script.
'use strict';
(function () {
  // The host-visible numbers, by their names in include/qvcontrols.h (the WebAssembly side
  // lists them); filled once the module has started.
  const C = {};
  const named = prefix => Object.keys(C).filter(n => n.startsWith(prefix)).sort((a, b) => C[a] - C[b]);
  let LABEL_CODES = [], OVERLAY_CODES = [];

  // A display code's row of the header's table (QvInkCodeInfo): its gauge, its part in the
  // gauge's row, the block words it reads.
  const infoCache = new Map();
  const infoOf = code => {
    if (!infoCache.has(code)) {
      const [gauge, role, reads] = qv.codeInfo(code).split(' ').map(Number);
      infoCache.set(code, { gauge, role, reads });
    }
    return infoCache.get(code);
  };
  // How a host shows a display code: the setup code of its gauge's row, the form field that
  // goes into the selector word, and the slot whose level the gauge shows. Codes without a
  // gauge are sent alone.
  function groupOf(code) {
    const info = infoOf(code);
    if (info.gauge === C.IMG_NONE) return null;
    let setup = null;
    for (let c = 0; c <= C.IMC_LAST && setup === null; c++) {
      const other = infoOf(c);
      if (other.gauge === info.gauge && other.role === C.IMR_SETUP) setup = c;
    }
    const level = f => {
      if (info.reads & C.IMWR_SLOT) return f.slot;
      if (info.reads & C.IMWR_INK) return f.ink;
      if (info.reads & (C.IMWR_COLORS | C.IMWR_PAIR_COLORS)) return C.IMW_FIRST_COLOR;
      return info.gauge === C.IMG_BLACK_COLUMN ? C.IMW_BLACK : info.gauge === C.IMG_INK_COLUMN ? f.ink : f.slot;
    };
    return { setup, sel: info.gauge === C.IMG_INK_SET ? 'inkset' : 'ink', level };
  }
  const slotSetup = code => (infoOf(code).reads & C.IMWR_SLOT_SETUP) !== 0;

  // The first lines of the playground scene; the form's commands follow.
  const PLAYGROUND = 'playground';
  // The track bar's 200 pixels between its ends give each value of 0..100 two columns.
  const PARENT = { cx: 340, cy: 150 };
  const METER = { name: 'm', x: 12, y: 8, cx: 80, cy: 134 };
  const TRACK = { name: 't', x: 108, y: 60, cx: 224, cy: 30 };

  const VK = { ArrowLeft: 'LEFT', ArrowRight: 'RIGHT', ArrowUp: 'UP', ArrowDown: 'DOWN', PageUp: 'PGUP',
    PageDown: 'PGDN', Home: 'HOME', End: 'END', Enter: 'RETURN', Escape: 'ESCAPE', Backspace: 'BACK',
    ' ': 'SPACE' };
  // The parent's backgrounds of the switcher: the face colour of the classic scheme that
  // dialogs paint, white, black, a checker that shows where the ink meter is transparent.
  const PARENT_BACKGROUNDS = { face: 'background 192 192 192', white: 'background 255 255 255',
    black: 'background 0 0 0', checker: 'background checker 8 255 255 255 204 204 204' };

  const $ = id => document.getElementById(id);
  const scenes = JSON.parse($('qv-scenes').textContent);
  const canvas = $('screen');
  const ctx = canvas.getContext('2d');
  let qv = null;
  let readyAt = 0;

  // The scene being played: its script (loaded text and the lines added since), its log.
  const scene = { name: '', text: '', lines: [], played: 0, total: 0, log: '', finished: false };

  // ---- the WebAssembly side ----

  function bind(m) {
    const f = (name, ret, args) => m.cwrap(name, ret, args);
    return {
      m,
      load: f('qv_load', 'number', ['string', 'string']),
      step: f('qv_step', 'number', []),
      pending: f('qv_pending', 'number', []),
      finish: f('qv_finish', null, []),
      command: f('qv_command', 'number', ['string']),
      takeLog: f('qv_take_log', 'string', []),
      picture: f('qv_picture', 'number', []),
      pictureCx: f('qv_picture_cx', 'number', []),
      pictureCy: f('qv_picture_cy', 'number', []),
      count: f('qv_control_count', 'number', []),
      name: f('qv_control_name', 'string', ['number']),
      kind: f('qv_control_kind', 'number', ['number']),
      at: f('qv_control_at', 'number', ['number', 'number']),
      toControl: f('qv_to_control', 'number', ['number', 'number', 'number']),
      hitX: f('qv_control_x', 'number', []),
      hitY: f('qv_control_y', 'number', []),
      focus: f('qv_focus', 'number', []),
      capture: f('qv_capture', 'number', []),
      names: f('qv_names', 'string', []),
      state: f('qv_state', 'string', ['number']),
      codeInfo: f('qv_code_info', 'string', ['number']),
      inksetWords: f('qv_inkset_words', 'string', ['number']),
    };
  }

  // ---- log and picture ----

  const logBox = $('log');
  function quietLine(line) {
    return / repeat = 0$/.test(line) || / = 0 tick\(s\)$/.test(line);
  }
  function showLog() {
    const lines = scene.log.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    const quiet = $('quiet').checked;
    const shown = lines.slice(-4000).filter(l => !(quiet && quietLine(l)));
    logBox.textContent = shown.join('\n') + (shown.length ? '\n' : '');
    logBox.scrollTop = logBox.scrollHeight;
  }
  function takeLog() {
    const text = qv.takeLog();
    if (text) scene.log += text;
    showLog();
    return text;
  }
  function note(text) {
    scene.log += '# ' + text + '\n';
    showLog();
  }

  // The last picture, RGBA, for the inspector.
  let shown = { cx: 0, cy: 0, rgba: null };

  function draw() {
    const p = qv.picture();
    if (!p) {
      // No parent window yet (a scene before its first command): nothing to show.
      canvas.hidden = true;
      $('grid-layer').hidden = true;
      shown = { cx: 0, cy: 0, rgba: null };
      return;
    }
    const cx = qv.pictureCx(), cy = qv.pictureCy();
    if (canvas.width !== cx || canvas.height !== cy) {
      canvas.width = cx;
      canvas.height = cy;
    }
    const rgba = new Uint8ClampedArray(qv.m.HEAPU8.buffer, p, cx * cy * 4).slice();
    shown = { cx, cy, rgba };
    ctx.putImageData(new ImageData(rgba, cx, cy), 0, 0);
    canvas.hidden = false;
    layout();
  }

  // The canvas at a whole number of device pixels per picture pixel, whatever the device
  // pixel ratio: its CSS size is the zoomed size divided by the ratio. The grid is a layer of
  // its own over it, drawn in device pixels, so that the picture's pixels stay as they are.
  let zoom = 1;
  function layout() {
    const cx = canvas.width, cy = canvas.height;
    const dpr = window.devicePixelRatio || 1;
    zoom = zoomOf(cx, cy, dpr);
    const w = cx * zoom / dpr + 'px', h = cy * zoom / dpr + 'px';
    canvas.style.width = w;
    canvas.style.height = h;
    const grid = $('grid-layer');
    grid.style.width = w;
    grid.style.height = h;
    const on = $('grid').checked && zoom >= 3 && !canvas.hidden;
    grid.hidden = !on;
    if (!on) return;
    grid.width = cx * zoom;
    grid.height = cy * zoom;
    const g = grid.getContext('2d');
    g.clearRect(0, 0, grid.width, grid.height);
    g.fillStyle = 'rgba(128, 128, 128, 0.55)';
    for (let x = 0; x <= cx; x++) g.fillRect(x * zoom, 0, 1, grid.height);
    for (let y = 0; y <= cy; y++) g.fillRect(0, y * zoom, grid.width, 1);
  }

  const MAX_ZOOM = 8;
  // The zoom chosen, or the largest (up to MAX_ZOOM) at which the parent fits the stage.
  function zoomOf(cx, cy, dpr) {
    const z = $('zoom').value;
    if (z !== 'auto') return Number(z);
    const box = $('canvas-box');
    const room = Math.min((box.clientWidth - 8) * dpr / cx, (window.innerHeight * 0.7 - 8) * dpr / cy);
    return clamp(Math.floor(room), 1, MAX_ZOOM);
  }

  // A scene that ended with an error: its message where the picture was.
  function showStageError(text) {
    canvas.hidden = true;
    $('grid-layer').hidden = true;
    canvas.width = canvas.height = 1;
    shown = { cx: 0, cy: 0, rgba: null };
    const box = $('stage-error');
    box.textContent = text;
    box.hidden = false;
    $('status').textContent = scene.name + ': ' + text.split('\n')[0];
  }
  function clearStageError() {
    $('stage-error').hidden = true;
    $('stage-error').textContent = '';
  }
  const errorsIn = text => (text.match(/^error: .*$/gm) || []).map(l => l.slice(7));

  // The picture's pixel under the pointer: its coordinates, its colour, the control there.
  function inspect(e) {
    if (!qv || !shown.rgba) return;
    const p = canvasPoint(e);
    if (p.x < 0 || p.y < 0 || p.x >= shown.cx || p.y >= shown.cy) return;
    const i = 4 * (p.y * shown.cx + p.x);
    const [r, g, b] = shown.rgba.subarray(i, i + 3);
    const hex = '#' + [r, g, b].map(v => v.toString(16).padStart(2, '0')).join('');
    const c = qv.at(p.x, p.y);
    const on = c >= 0 ? `, ${qv.name(c)} (${qv.hitX()}, ${qv.hitY()})` : '';
    $('inspect').textContent = `(${p.x}, ${p.y}) rgb(${r}, ${g}, ${b}) ${hex}${on} at ${zoom}×`;
  }

  // ---- scenes ----

  function showScript() {
    const box = $('script');
    box.textContent = '';
    const all = scene.text.split('\n');
    if (all[all.length - 1] === '') all.pop();
    all.push(...scene.lines);
    const next = scene.finished ? -1 : nextLineNumber();
    all.forEach((l, i) => {
      const span = document.createElement('span');
      span.textContent = (i + 1).toString().padStart(3) + '  ' + l + '\n';
      if (i + 1 === next) span.className = 'next';
      box.appendChild(span);
    });
    const mark = box.querySelector('.next');
    if (mark) mark.scrollIntoView({ block: 'nearest' });
  }

  // The host code and the decoded notifications, while their panel is open.
  function showCode() {
    if ($('docs-panel').open) showDocs();
    if (!$('code-panel').open) return;
    $('code-text').textContent = QvHostCode.program(playedScript(), C);
    const list = $('notifications');
    list.textContent = '';
    for (const text of QvHostCode.notifications(scene.log).slice(-500)) {
      const li = document.createElement('li');
      li.textContent = text;
      list.appendChild(li);
    }
  }

  // The reference entries of the selected display code and of the track bar's last command
  // (TBC_SETPOS before any), with the notes that concern the code: the key colour that shows
  // the parent through, the label's conditions.
  const docs = JSON.parse($('qv-docs').textContent);
  function showDocs() {
    const box = $('docs-text');
    box.textContent = '';
    const add = (tag, markdown) => {
      const el = document.createElement(tag);
      // `code` and **bold** of the reference pages; everything else as text.
      for (const part of markdown.split(/(`[^`]+`|\*\*[^*]+\*\*)/)) {
        if (!part) continue;
        const m = /^`(.*)`$|^\*\*(.*)\*\*$/.exec(part);
        if (!m) {
          el.appendChild(document.createTextNode(part));
          continue;
        }
        const inner = document.createElement(m[1] !== undefined ? 'code' : 'b');
        inner.textContent = m[1] !== undefined ? m[1] : m[2].replace(/`/g, '');
        el.appendChild(inner);
      }
      box.appendChild(el);
    };
    const code = Number($('code').value);
    const d = docs.ink.codes[code];
    if (d) {
      add('h4', `Display code ${code} \`${codeName(code)}\` (${d.heading})`);
      add('p', `Block words read: ${d.reads}. What it changes: ${d.changes}. Display: ${d.display}.`);
      add('p', d.entry);
      if (LABEL_CODES.includes(code) || code === C.IMC_HIDE_LABEL || code === C.IMC_COLOR_LOW) add('p', docs.ink.label);
      add('p', docs.ink.key);
    }
    const tbCodes = [...(scriptText().matchAll(/^tb \w+ (\w+)/gm))].map(m => (m[1] in C ? C[m[1]] : Number(m[1])));
    const last = tbCodes.length ? tbCodes[tbCodes.length - 1] : C.TBC_SETPOS;
    const t = docs.tb[last];
    if (t) {
      add('h4', `Track bar: \`${t.name}\` (${last})`);
      t.text.forEach(text => add('p', text));
    }
  }

  // The lines of the script that ran: the commands played and the lines sent since.
  function playedScript() {
    const all = scene.text.split('\n');
    let n = 0, upTo = all.length;
    if (!scene.finished) {
      upTo = 0;
      for (let i = 0; i < all.length && n < scene.played; i++) {
        if (all[i].replace(/#.*/, '').trim()) n++;
        upTo = i + 1;
      }
    }
    return all.slice(0, upTo).concat(scene.lines).join('\n') + '\n';
  }

  // The line of the command that runs next: the first line after the commands played that
  // holds a command (comments and blank lines hold none).
  function nextLineNumber() {
    const all = scene.text.split('\n');
    let n = 0;
    for (let i = 0; i < all.length; i++) {
      const words = all[i].replace(/#.*/, '').trim();
      if (!words) continue;
      if (n === scene.played) return i + 1;
      n++;
    }
    return -1;
  }

  function fillTargets() {
    const fill = (sel, kind, prefer) => {
      const old = sel.value;
      sel.textContent = '';
      for (let i = 0; i < qv.count(); i++) {
        if (qv.kind(i) !== kind) continue;
        const o = document.createElement('option');
        o.value = o.textContent = qv.name(i);
        sel.appendChild(o);
      }
      const names = [...sel.options].map(o => o.value);
      sel.value = names.includes(old) ? old : names.includes(prefer) ? prefer : (names[0] || '');
      sel.disabled = names.length === 0;
    };
    fill($('ink-target'), 0, METER.name);
    fill($('tb-target'), 1, TRACK.name);
  }

  // Loads a script and plays its first `count` commands (all of them when count is
  // undefined), then dispatches what is queued: the picture and the log that qvscene makes of
  // the script up to there. Played again from the start on every step, so that stepping shows
  // each state as the runner would.
  function playTo(count) {
    const ok = qv.load(scene.name, scene.text);
    scene.log = '';
    scene.played = 0;
    scene.lines = [];
    scene.finished = false;
    held.clear();
    clock = null;
    followedLog = 0;
    if (!ok) {
      const text = qv.takeLog();
      scene.log += text;
      showLog();
      scene.total = 0;
      showScript();
      showStageError(errorsIn(text).join('\n') || 'the script has errors');
      saveUrl();
      return false;
    }
    clearStageError();
    scene.total = qv.pending();
    const n = count === undefined ? scene.total : Math.min(count, scene.total);
    while (scene.played < n && qv.step()) scene.played++;
    if (qv.pending() === 0) scene.played = scene.total;
    scene.finished = scene.played >= scene.total;
    qv.finish();
    const text = takeLog();
    fillTargets();
    const errors = errorsIn(text);
    if (errors.length) showStageError(errors.join('\n'));
    else {
      draw();
      $('status').textContent = scene.name + ': ' + scene.played + ' of ' + scene.total + ' commands';
    }
    showScript();
    syncForm();
    saveUrl();
    return true;
  }

  // A scene from its start. The playground's script is always the same (the form's
  // defaults), so that a session means the same picture whatever came before it.
  function loadScene(name, count) {
    scene.name = name;
    applied.setup = null;
    applied.overlayLoaded = false;
    if (name === PLAYGROUND) setForm(DEFAULTS);
    scene.text = name === PLAYGROUND ? playgroundScript() : scenes[name];
    stopPlay();
    playTo(count !== undefined ? count : name === PLAYGROUND ? undefined : 0);
  }

  // The rest of the scene at once, before the host's next action.
  function finishScene() {
    stopPlay();
    playTo();
  }

  let playTimer = null;
  function stopPlay() {
    if (playTimer) clearInterval(playTimer);
    playTimer = null;
    $('play').textContent = 'Play';
  }

  // ---- live commands ----

  // Runs lines as the host's next actions, after the rest of the scene; then the message
  // loop dispatches what they queued and the picture follows.
  function send(lines) {
    if (!qv || !$('stage-error').hidden) return;
    if (!scene.finished) finishScene();
    for (const line of lines) run(line);
    qv.finish();
    const errors = errorsIn(takeLog());
    followNotifications();
    if (errors.length) showStageError(errors.join('\n'));
    else draw();
    if (lines.length) showScript();
    syncForm();
    saveUrl();
  }

  // One line into the scene. A refused line stays in the script as a comment, so that the
  // saved script keeps the log's line numbers.
  function run(line) {
    const r = qv.command(line);
    scene.lines.push(r === -1 ? '# refused: ' + line : line);
  }

  // ---- the form: the ink meter ----

  const form = {};
  function readForm() {
    form.code = Number($('code').value);
    form.ink = Number($('ink').value);
    form.inkset = Number($('inkset').value);
    form.slot = Number($('slot').value);
    form.height = clamp(Number($('height').value) || 0, 0, 100);  // percent of the available height
    form.align = $('align').checked ? 1 : 0;
    form.module = $('module').value;
    form.picture = $('picture').value;
    form.label = $('label').checked ? 1 : 0;
    form.ctrlid = Math.trunc(Number($('ctrlid').value) || 0);
    form.levels = [...document.querySelectorAll('#levels input')].map(i => clamp(Number(i.value) || 0, 0, C.IM_LEVEL_FULL));
    return form;
  }
  const clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));

  // What was sent last, so that a change sends only what it needs: the group's setup again
  // when one of its fields changed, the display code after every change.
  const applied = { setup: null, overlayLoaded: false };

  // The lines that show the form's display code on ink meter m.
  function inkLines(m, f, force) {
    const lines = [];
    if (f.module === 'overlay' && !applied.overlayLoaded && !/^overlay /m.test(scene.text)) {
      lines.push('overlay qvoverlay.dll');
    }
    applied.overlayLoaded = applied.overlayLoaded || f.module === 'overlay';
    const g = groupOf(f.code);
    if (!g) {
      if (f.code === C.IMC_SET_BACKCOLOR) lines.push(`block ${C.IMW_BACKCOLOR} ${backColor()}`, `ink ${m} ${f.code}`);
      else lines.push(`ink ${m} ${f.code}`);
      applied.setup = null;
      return lines;
    }
    const sel = f[g.sel];
    const setup = slotSetup(g.setup)
      ? [`block ${C.IMW_SELECTOR} ${sel}`, `block ${C.IMW_MODULE} ${f.module} ${f.slot} ${f.height} ${f.align} ${f.ctrlid}`]
      : [`block ${C.IMW_SELECTOR} ${sel} ${f.module}`];
    const key = m + '|' + g.setup + '|' + setup.join('|');
    if (force || applied.setup !== key) {
      lines.push(...setup, `ink ${m} ${g.setup}`);
      applied.setup = key;
    }
    if (f.code !== g.setup) {
      lines.push(`block ${C.IM_FIRST_LEVEL} ` + f.levels.join(' '));
      if (LABEL_CODES.includes(f.code)) lines.push(`block ${C.IMW_OPTION1} ${f.label}`);
      if (OVERLAY_CODES.includes(f.code)) lines.push(`block ${C.IMW_OPTION1} ${f.picture}`);
      lines.push(`ink ${m} ${f.code}`);
    }
    return lines;
  }

  function backColorLines(m) {
    return [`block ${C.IMW_BACKCOLOR} ${backColor()}`, `ink ${m} ${C.IMC_SET_BACKCOLOR}`];
  }

  function backColor() {
    const v = $('backcolor').value;
    const r = parseInt(v.slice(1, 3), 16), g = parseInt(v.slice(3, 5), 16), b = parseInt(v.slice(5, 7), 16);
    return `rgb:${r},${g},${b}`;
  }

  function onInkChange(ev) {
    const f = readForm();
    const m = $('ink-target').value;
    if (!m) return;
    const id = ev ? ev.target.id : '';
    if (id === 'follow') return saveUrl();
    if (id === 'ink-enabled') return send([`enable ${m} ${$('ink-enabled').checked ? 1 : 0}`]);
    if (id === 'opaque' || id === 'backcolor') {
      // Once opaque, the checkbox stays checked (syncForm): no command takes it back.
      if ($('opaque').checked) send(backColorLines(m).concat(inkLines(m, f, true)));
      return;
    }
    send(inkLines(m, f, false));
  }

  // The form fields that the lines for display code `code` read, by the words the header's
  // table gives for it and, for a code of a gauge's row, for the row's setup (which the page
  // sends again whenever one of its fields changes). The reason a field is off is shown.
  function fieldsRead(code, f) {
    const read = new Set();
    const info = infoOf(code);
    const g = groupOf(code);
    const add = (reads, role) => {
      if (reads & C.IMWR_SELECTOR) read.add(g ? g.sel : 'ink');
      if (reads & (C.IMWR_SETUP_MODULE | C.IMWR_SLOT_SETUP)) read.add('module');
      if (reads & C.IMWR_SLOT_SETUP) ['slot', 'height', 'align', 'ctrlid'].forEach(n => read.add(n));
      if (reads & C.IMWR_BLACK) read.add('level-' + C.IMW_BLACK);
      if (reads & C.IMWR_INK) read.add('level-' + f.ink);
      if (reads & C.IMWR_SLOT) read.add('level-' + f.slot);
      const pair = f.inkset === C.INKSET_CYAN_PAIR || f.inkset === C.INKSET_MAGENTA_PAIR;
      if (reads & C.IMWR_COLORS || (reads & C.IMWR_PAIR_COLORS && pair)) qv.inksetWords(f.inkset).split(' ').forEach(w => read.add('level-' + w));
      if (reads & C.IMWR_OPTION1) read.add(role === C.IMR_LOW ? 'label' : 'picture');
      if (reads & C.IMWR_OPTION2) read.add('picture');
      if (reads & C.IMWR_BACKCOLOR) read.add('backcolor');
    };
    add(info.reads, info.role);
    if (g && g.setup !== code) add(infoOf(g.setup).reads, C.IMR_SETUP);
    const why = info.reads === 0 ? 'reads no block' : g && g.setup !== code ? 'reads these words, its row\'s setup the others' : 'reads these words';
    return { read, why };
  }
  const BLOCK_FIELDS = ['ink', 'inkset', 'slot', 'height', 'align', 'module', 'picture', 'label', 'ctrlid'];

  function codeName(code) {
    return named('IMC_').find(n => C[n] === code && n !== 'IMC_LAST') || String(code);
  }

  // The form follows the controls after every step: what the track bar answers (position,
  // maximum), what the ink meter keeps for good (label hidden, opaque background, grey black),
  // the last display code and enable flags, and which fields the code reads.
  function syncForm() {
    if (!qv) return;
    const index = name => { for (let i = 0; i < qv.count(); i++) if (qv.name(i) === name) return i; return -1; };
    const stateOf = name => { const t = name ? qv.state(index(name)) : ''; return t ? JSON.parse(t) : null; };
    const said = [];
    const m = stateOf($('ink-target').value);
    const kept = $('kept');
    kept.textContent = '';
    const badge = (text, title) => {
      const b = document.createElement('span');
      b.className = 'badge';
      b.textContent = text;
      b.title = title;
      kept.appendChild(b);
    };
    const setIf = (id, value) => {
      const el = $(id);
      if (el.tagName === 'SELECT' && ![...el.options].some(o => o.value === String(value))) return;
      if (el.type === 'checkbox') el.checked = !!value;
      else el.value = value;
    };
    if (m) {
      const code = m.code >= 0 && m.code <= C.IMC_LAST ? m.code : Number($('code').value);
      setIf('code', code);
      setIf('ink-enabled', m.enabled);
      // What the control keeps: the setup's fields, the label and overlay words, the levels
      // that the code copies, the selector of its gauge.
      const info = infoOf(code);
      if (info.gauge === C.IMG_SLOT_COLUMN || info.gauge === C.IMG_TANK) {
        setIf('slot', m.slot);
        setIf('height', m.height);
        setIf('align', m.align);
        setIf('ctrlid', m.ctrlid);
      }
      if (info.gauge !== C.IMG_NONE && m.ink[C.IMW_SELECTOR]) setIf(info.gauge === C.IMG_INK_SET ? 'inkset' : 'ink', m.ink[C.IMW_SELECTOR]);
      setIf('label', m.showLabel);
      setIf('picture', m.overlayOn ? (m.overlayEmpty ? '1 1' : '1 0') : '0 0');
      const { read } = fieldsRead(code, readForm());
      for (let k = C.IM_FIRST_LEVEL; k <= C.IM_LAST_LEVEL; k++) {
        if (!read.has('level-' + k)) continue;
        setIf('level-' + k, m.ink[k]);
        showLevel($('level-' + k));
      }
      if (!m.showLabel) badge('label hidden', `no percent label (IMC_HIDE_LABEL, or word 67 of a low code, sets it; a low code's word 67 brings it back)`);
      if (m.opaque) {
        const hex = '#' + [m.back & 255, (m.back >> 8) & 255, (m.back >> 16) & 255].map(v => v.toString(16).padStart(2, '0')).join('');
        badge('opaque ' + hex, `code ${C.IMC_SET_BACKCOLOR} IMC_SET_BACKCOLOR: an opaque background for good`);
        $('backcolor').value = hex;
      }
      if (m.greyBlack) badge('grey black', `code ${C.IMC_GREY_BLACK} IMC_GREY_BLACK: ink 1 light grey under IMC_SLOT_OVERLAY for good`);
      $('opaque').checked = !!m.opaque;
      $('opaque').disabled = !!m.opaque;
      $('opaque').title = m.opaque ? 'kept for good: no command takes an opaque background back (Reset to defaults)' : '';
      said.push(`ink meter ${$('ink-target').value}: display code ${m.code} ${codeName(m.code)}` +
        (m.showLabel ? '' : ', label hidden') + (m.opaque ? ', opaque background' : '') +
        (m.greyBlack ? ', grey black' : '') + (m.enabled ? '' : ', disabled'));
    }
    const t = stateOf($('tb-target').value);
    if (t) {
      setIf('tb-pos', t.pos);
      setIf('tb-min', t.min);
      setIf('tb-max', t.max);
      setIf('tb-page', t.page);
      setIf('tb-ticks', t.ticks === 1);
      setIf('tb-freq', t.freq);
      setIf('tb-mark', t.hasMark ? t.mark : '');
      setIf('tb-enabled', t.enabled);
      setIf('tb-altnotify', t.altLayout);
      $('tb-altnotify').disabled = !!t.altLayout;
      $('tb-altnotify').title = t.altLayout ? 'kept for the rest of its life: no command clears it' : '';
      said.push(`track bar ${$('tb-target').value}: position ${t.pos}, range ${t.min} to ${t.max}` +
        (t.hasMark ? `, mark ${t.mark}` : '') + (t.enabled ? '' : ', disabled'));
    }
    // The fields the selected display code reads; the others are off, with the reason.
    const code = Number($('code').value);
    const { read, why } = fieldsRead(code, readForm());
    const off = [];
    for (const id of BLOCK_FIELDS.concat(levelIds())) {
      const on = read.has(id);
      $(id).disabled = !on;
      $(id).title = on ? '' : `code ${code} ${codeName(code)} does not read it`;
      if (!on && !id.startsWith('level-')) off.push(id);
    }
    $('code-note').textContent = `Code ${code} ${codeName(code)} ${why}` + (off.length ? '; off: ' + off.join(', ') + '.' : '.');
    $('screen-state').textContent = said.join('; ');
    canvas.setAttribute('aria-valuetext', said.join('; '));
    showCode();
  }

  const levelIds = () => [...document.querySelectorAll('#levels input')].map(i => i.id);

  // ---- the form as values: defaults, the URL ----

  // Every field of the form by id: checkboxes as 1/0, the rest as their value.
  const FIELD_SELECTOR = '#ink-form input:not([type=range]), #ink-form select, #levels input';
  function formValues() {
    const v = {};
    for (const el of document.querySelectorAll(FIELD_SELECTOR)) {
      if (!el.id || el.id.endsWith('-target')) continue;
      v[el.id] = el.type === 'checkbox' ? (el.checked ? '1' : '0') : el.value;
    }
    return v;
  }
  function setForm(values) {
    for (const [id, value] of Object.entries(values)) {
      const el = $(id);
      if (!el) continue;
      if (el.type === 'checkbox') el.checked = value === '1';
      else el.value = value;
      if (el.type === 'range') showLevel(el);
    }
  }
  let DEFAULTS = {};

  // The session in the URL's fragment: the scene, how far it played, the lines sent since,
  // the form's fields that differ from the defaults (and an opened script's text).
  const opened = new Set();
  function saveUrl() {
    if (!qv) return;
    const q = new URLSearchParams();
    q.set('scene', scene.name);
    if (!scene.finished) q.set('played', scene.played);
    if (opened.has(scene.name)) q.set('script', scene.text);
    if (scene.lines.length) q.set('lines', scene.lines.join('\n'));
    const now = formValues();
    const changed = Object.keys(now).filter(id => now[id] !== DEFAULTS[id]).map(id => id + '=' + now[id]);
    if (changed.length) q.set('form', changed.join(';'));
    history.replaceState(null, '', '#' + q.toString());
  }

  // Restores what saveUrl wrote (or a gallery link, #scene=NAME: the scene played to its end).
  function loadUrl() {
    const q = new URLSearchParams(location.hash.slice(1));
    const name = q.get('scene');
    if (q.has('script') && name) {
      addOpened(name, q.get('script'));
    }
    if (!name || (name !== PLAYGROUND && !Object.prototype.hasOwnProperty.call(scenes, name))) return false;
    $('scene-list').value = name;
    const played = q.has('played') ? Math.max(0, Number(q.get('played')) || 0) : undefined;
    loadScene(name, played);
    const form = {};
    for (const pair of (q.get('form') || '').split(';')) {
      const at = pair.indexOf('=');
      if (at > 0) form[pair.slice(0, at)] = pair.slice(at + 1);
    }
    setForm(form);
    const lines = q.get('lines');
    if (lines && $('stage-error').hidden) {
      if (!scene.finished) finishScene();
      // As sent: the host's answers to notifications are among them, so nothing follows here.
      for (const line of lines.split('\n')) run(line);
      qv.finish();
      const errors = errorsIn(takeLog());
      followedLog = scene.log.length;
      if (errors.length) showStageError(errors.join('\n'));
      else draw();
      showScript();
    }
    syncForm();
    saveUrl();
    return true;
  }

  function addOpened(name, text) {
    if (!Object.prototype.hasOwnProperty.call(scenes, name)) option($('scene-list'), name, name + ' (opened)');
    scenes[name] = text;
    opened.add(name);
  }

  function showLevel(input) {
    const out = input.parentElement.querySelector('output');
    if (out) out.value = input.value;
  }

  // ---- the form: the track bar ----

  function tbRange() {
    const lo = clamp(Math.trunc(Number($('tb-min').value) || 0), 0, 0xFFFF);
    const hi = clamp(Math.trunc(Number($('tb-max').value) || 0), 0, 0xFFFF);
    return '0x' + ((hi << 16 | lo) >>> 0).toString(16).toUpperCase().padStart(8, '0');
  }

  function onTrackChange(ev) {
    const t = $('tb-target').value;
    if (!t) return;
    const n = id => Math.trunc(Number($(id).value) || 0);
    const lines = {
      'tb-min': [`tb ${t} ${C.TBC_SETRANGE} ${tbRange()}`, `tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`],
      'tb-max': [`tb ${t} ${C.TBC_SETRANGE} ${tbRange()}`, `tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`],
      'tb-pos': [`tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`],
      'tb-page': [`tb ${t} ${C.TBC_SETPAGESIZE} ${n('tb-page')}`],
      'tb-ticks': [`tb ${t} ${C.TBC_SETTICKS} ${$('tb-ticks').checked ? 1 : 0}`, `tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`],
      'tb-freq': [`tb ${t} ${C.TBC_SETTICKFREQ} ${Math.max(1, n('tb-freq'))}`, `tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`],
      'tb-mark': [`tb ${t} ${C.TBC_SETMARK} ${n('tb-mark')}`, `tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`],
      'tb-enabled': [`enable ${t} ${$('tb-enabled').checked ? 1 : 0}`],
      'tb-altnotify': [`tb ${t} ${C.TBC_SETNOTIFYSTYLE}`],
    }[ev.target.id];
    if (lines) send(lines);
  }

  // The track bar's notifications move the level that the ink meter shows, as a driver's
  // dialog would; the host's answer is one more pair of lines.
  let followedLog = 0;
  function followNotifications() {
    const fresh = scene.log.slice(followedLog);
    followedLog = scene.log.length;
    if (!$('follow').checked || scene.name !== PLAYGROUND) return;
    const t = TRACK.name;
    let pos = null;
    const re = /WM_HSCROLL wParam=0x([0-9A-F]{8}) lParam=(?:MAKELONG\((\d+),LOWORD\((\w+)\)\)|(\w+))/g;
    for (let m; (m = re.exec(fresh));) {
      const wParam = parseInt(m[1], 16);
      if (m[3] === t && wParam === 0) pos = Number(m[2]);
      else if (m[4] === t && wParam >>> 16 === C.TBN_ALTLAYOUT) pos = wParam & 0xFFFF;
    }
    if (pos === null) return;
    const f = readForm();
    const g = groupOf(f.code);
    if (!g || f.code === g.setup) return;
    const k = g.level(f);
    const input = document.querySelectorAll('#levels input')[k - 1];
    input.value = clamp(pos, 0, C.IM_LEVEL_FULL);
    $('tb-pos').value = pos;
    for (const line of inkLines(METER.name, readForm(), false)) run(line);
    qv.finish();
    takeLog();
    followedLog = scene.log.length;
  }

  function playgroundScript() {
    const f = readForm();
    const n = id => Math.trunc(Number($(id).value) || 0);
    const t = TRACK.name, m = METER.name;
    const lines = [
      '# The playground: an ink meter and a track bar on a dialog-grey parent',
      `parent ${PARENT.cx} ${PARENT.cy}`,
      'background 192 192 192',
      'overlay qvoverlay.dll',
      `inkmeter ${m} ${METER.x} ${METER.y} ${METER.cx} ${METER.cy}`,
      `trackbar ${t} ${TRACK.x} ${TRACK.y} ${TRACK.cx} ${TRACK.cy}`,
      `tb ${t} ${C.TBC_SETRANGE} ${tbRange()}`,
      `tb ${t} ${C.TBC_SETPAGESIZE} ${n('tb-page')}`,
      `tb ${t} ${C.TBC_SETTICKFREQ} ${Math.max(1, n('tb-freq'))}`,
      `tb ${t} ${C.TBC_SETTICKS} ${$('tb-ticks').checked ? 1 : 0}`,
      `tb ${t} ${C.TBC_SETPOS} ${n('tb-pos')}`,
    ];
    applied.overlayLoaded = true;
    // The form's ink meter commands, as the page would send them.
    if ($('opaque').checked) lines.push(...backColorLines(m));
    lines.push(...inkLines(m, f, true));
    if (!$('ink-enabled').checked) lines.push(`enable ${m} 0`);
    if (!$('tb-enabled').checked) lines.push(`enable ${t} 0`);
    lines.push(`focus ${t}`);
    return lines.join('\n') + '\n';
  }

  // ---- mouse and keyboard ----

  function canvasPoint(e) {
    const r = canvas.getBoundingClientRect();
    const zoom = r.width / canvas.width;
    return { x: Math.floor((e.clientX - r.left) / zoom), y: Math.floor((e.clientY - r.top) / zoom) };
  }
  const coord = v => clamp(v, -2048, 2048);

  let downOn = -1;
  let lastPoint = null;  // where the pointer was last seen: a pointercancel need not say
  canvas.addEventListener('pointerdown', e => {
    if (!qv || e.button !== 0) return;
    const p = canvasPoint(e);
    lastPoint = p;
    canvas.focus({ preventScroll: true });
    canvas.setPointerCapture(e.pointerId);
    if (!scene.finished) finishScene();
    const i = qv.at(p.x, p.y);
    downOn = i;
    if (i < 0) return;
    send([`down ${qv.name(i)} ${coord(qv.hitX())} ${coord(qv.hitY())}`]);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', e => {
    inspect(e);
    if (!qv || !(e.buttons & 1)) return;
    const i = qv.capture();  // while the button is down, moves go to the window that captured the mouse
    if (i < 0) return;
    const p = canvasPoint(e);
    lastPoint = p;
    if (!qv.toControl(i, p.x, p.y)) return;
    send([`move ${qv.name(i)} ${coord(qv.hitX())} ${coord(qv.hitY())}`]);
  });
  // A touch or pen that the browser takes over (pointercancel) lets the button go too, so
  // that the thumb is never left pressed.
  function pointerEnd(e) {
    if (!qv || (e.type === 'pointerup' && e.button !== 0)) return;
    const c = qv.capture();
    const i = c >= 0 ? c : downOn;
    downOn = -1;
    if (i < 0) return;
    const p = e.type === 'pointercancel' && lastPoint ? lastPoint : canvasPoint(e);
    if (!qv.toControl(i, p.x, p.y)) return;
    send([`up ${qv.name(i)} ${coord(qv.hitX())} ${coord(qv.hitY())}`]);
  }
  canvas.addEventListener('pointerup', pointerEnd);
  canvas.addEventListener('pointercancel', pointerEnd);

  function vkOf(e) {
    if (VK[e.key]) return VK[e.key];
    const m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code);
    if (m) return String((m[1] || m[2]).charCodeAt(0));
    return null;
  }

  // Keys held on a control; while the keyboard repeats one, the virtual clock follows the
  // browser's: one repeat timer tick every C.TBR_INTERVAL_MS, its phase set by the key-down
  // and by the keyboard's first repeat (where the track bar starts its timer).
  const held = new Map();  // vk -> { name, repeating }
  let clock = null;        // { name, next }
  canvas.addEventListener('keydown', e => {
    if (!qv || e.key === 'Tab') return;
    const vk = vkOf(e);
    if (!vk) return;
    e.preventDefault();
    if (!scene.finished) finishScene();
    const i = qv.focus();
    if (i < 0) return;
    const name = qv.name(i);
    const h = held.get(vk);
    if (e.repeat && h && !h.repeating) {
      h.repeating = true;
      clock = { name, next: performance.now() + C.TBR_INTERVAL_MS };
    } else if (!e.repeat) {
      held.set(vk, { name, repeating: false });
    }
    send([`key ${name} ${vk}${e.repeat ? ' repeat' : ''}`]);
  });
  canvas.addEventListener('keyup', e => {
    if (!qv) return;
    const vk = vkOf(e);
    if (!vk || !held.has(vk)) return;
    const name = held.get(vk).name;
    held.delete(vk);
    if (![...held.values()].some(h => h.repeating)) clock = null;
    send([`keyup ${name} ${vk}`]);
  });
  canvas.addEventListener('blur', () => {
    held.clear();
    clock = null;
  });
  setInterval(() => {
    if (!clock || !qv) return;
    const now = performance.now();
    let n = 0;
    while (now >= clock.next && n < 10) {
      n++;
      clock.next += C.TBR_INTERVAL_MS;
    }
    if (now >= clock.next) clock.next = now + C.TBR_INTERVAL_MS;  // far behind (a hidden tab): start anew
    if (n) send([`timer ${clock.name} ${n}`]);
  }, 10);

  // ---- set-up ----

  function option(sel, value, text) {
    const o = document.createElement('option');
    o.value = value;
    o.textContent = text;
    sel.appendChild(o);
  }

  function buildForm() {
    named('IMC_').filter(n => n !== 'IMC_LAST').forEach(n => option($('code'), C[n], `${C[n]} ${n}`));
    $('code').value = C.IMC_SLOT_LOW;
    named('INK_').forEach(n => option($('ink'), C[n], `${C[n]} ${n.slice(4).toLowerCase().replace('_', ' ')}`));
    $('ink').value = C.INK_MAGENTA;
    named('INKSET_').forEach(n => option($('inkset'), C[n], `${C[n]} ${n.slice(7).toLowerCase().replace('_', ' ')}`));
    $('inkset').value = C.INKSET_SIX;
    for (let i = C.IM_FIRST_LEVEL; i <= C.IM_LAST_LEVEL; i++) option($('slot'), i, i);
    $('slot').value = 3;
    const defaults = [80, 95, 50, 75, 60, 45, 30, 15, 90, 70, 55, 40, 25, 10];
    defaults.forEach((v, i) => {
      const l = document.createElement('label');
      l.textContent = 'level ' + (i + 1);
      const input = document.createElement('input');
      input.type = 'range';
      input.id = 'level-' + (i + 1);
      input.min = 0;
      input.max = C.IM_LEVEL_FULL;
      input.value = v;
      input.setAttribute('aria-label', 'level ' + (i + 1));
      const out = document.createElement('output');
      out.htmlFor = input.id;
      l.appendChild(input);
      l.appendChild(out);
      $('levels').appendChild(l);
      showLevel(input);
    });
    $('ink-form').addEventListener('change', e => {
      const id = e.target.id;
      if (id === 'ink-target' || id === 'tb-target') return syncForm();
      if (e.target.type === 'range') return;
      if (id.startsWith('tb-')) onTrackChange(e);
      else onInkChange(e);
    });
    $('levels').addEventListener('input', e => {
      showLevel(e.target);
      onInkChange(null);
    });
    $('ink-form').addEventListener('submit', e => e.preventDefault());

    option($('scene-list'), PLAYGROUND, 'playground (the form, the mouse, the keyboard)');
    Object.keys(scenes).forEach(n => option($('scene-list'), n, n));
    $('scene-list').value = PLAYGROUND;
    $('scene-list').addEventListener('change', () => loadScene($('scene-list').value));
    $('step').addEventListener('click', () => {
      stopPlay();
      if (!scene.finished) playTo(scene.played + 1);
    });
    $('play').addEventListener('click', () => {
      if (playTimer) return stopPlay();
      if (scene.finished) playTo(0);
      $('play').textContent = 'Stop';
      playTimer = setInterval(() => {
        if (!scene.finished) playTo(scene.played + 1);
        if (scene.finished) stopPlay();
      }, 250);
    });
    $('to-end').addEventListener('click', finishScene);
    $('restart').addEventListener('click', () => loadScene($('scene-list').value));
    $('reset').addEventListener('click', () => {
      setForm(DEFAULTS);
      $('scene-list').value = PLAYGROUND;
      loadScene(PLAYGROUND);
    });
    $('open-button').addEventListener('click', () => $('open').click());
    $('copy-link').addEventListener('click', () => {
      saveUrl();
      const link = $('link');
      link.value = location.href;
      link.hidden = false;
      link.select();
      if (navigator.clipboard) {
        navigator.clipboard.writeText(location.href).then(() => { $('status').textContent = 'link copied'; },
          () => { $('status').textContent = 'the link is selected: copy it'; });
      }
    });
    $('grid').addEventListener('change', layout);
    $('code-panel').addEventListener('toggle', showCode);
    $('docs-panel').addEventListener('toggle', showCode);
    $('copy-code').addEventListener('click', () => {
      if (navigator.clipboard) navigator.clipboard.writeText($('code-text').textContent).then(
        () => { $('status').textContent = 'code copied'; }, () => { $('status').textContent = 'select the code to copy it'; });
    });
    $('parent-bg').addEventListener('change', () => send([PARENT_BACKGROUNDS[$('parent-bg').value]]));
    canvas.addEventListener('pointerleave', () => { $('inspect').textContent = ''; });
    $('download').addEventListener('click', () => {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([scriptText()], { type: 'text/plain' }));
      a.download = (scene.name || 'scene') + '.qvs';
      a.click();
      URL.revokeObjectURL(a.href);
    });
    // A script of one's own, read from a file (FileReader works from file:// too).
    $('open').addEventListener('change', () => {
      const file = $('open').files[0];
      if (!file) return;
      file.text().then(text => {
        const name = file.name.replace(/\.[^.]*$/, '') || 'script';
        addOpened(name, text);
        $('scene-list').value = name;
        loadScene(name);
        $('open').value = '';
      });
    });
    $('line-form').addEventListener('submit', e => {
      e.preventDefault();
      const line = $('line').value.trim();
      if (line) send([line]);
      $('line').value = '';
    });
    $('clear-log').addEventListener('click', () => {
      scene.log = '';
      followedLog = 0;
      showLog();
    });
    $('quiet').addEventListener('change', showLog);
    $('zoom').addEventListener('change', layout);
    window.addEventListener('resize', layout);
    // A new device pixel ratio (browser zoom, another screen) changes the CSS size of a pixel.
    const watchRatio = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { layout(); watchRatio(); }, { once: true });
    watchRatio();
  }

  function scriptText() {
    const text = scene.text.endsWith('\n') || !scene.text ? scene.text : scene.text + '\n';
    return text + scene.lines.map(l => l + '\n').join('');
  }

  // For tests and for the curious: the page's state, read without the UI.
  window.qvPage = {
    log: () => scene.log,
    script: scriptText,
    scene: () => ({ name: scene.name, played: scene.played, total: scene.total, finished: scene.finished }),
    ready: () => qv !== null,
    readyAt: () => readyAt,  // the page's clock when the first scene was shown
    zoom: () => zoom,
    capture: () => (qv ? qv.capture() : -1),
    code: () => QvHostCode.program(playedScript(), C),
  };

  // The WebAssembly module that wasmstart.js began to compile, instantiated for the runtime.
  function startModule(imports, done) {
    const module = window.qvWasmModule;
    module.then(m => WebAssembly.instantiate(m, imports).then(instance => done(instance, m))).catch(err => {
      $('status').textContent = 'the WebAssembly module did not start: ' + err;
    });
    return {};
  }

  QvPlayground({
    print: text => note(text),
    printErr: text => note(text),
    instantiateWasm: startModule,
  }).then(m => {
    qv = bind(m);
    for (const line of qv.names().split('\n')) {
      const [name, value] = line.split(' ');
      if (name) C[name] = Number(value);
    }
    // The codes whose word 67 is the label, and those whose words 67 and 68 ask for a picture.
    const codes = [...Array(C.IMC_LAST + 1).keys()];
    LABEL_CODES = codes.filter(c => infoOf(c).role === C.IMR_LOW && infoOf(c).reads & C.IMWR_OPTION1);
    OVERLAY_CODES = codes.filter(c => infoOf(c).reads & C.IMWR_OPTION2);
    buildForm();
    DEFAULTS = formValues();
    if (!loadUrl()) loadScene(PLAYGROUND);
    readyAt = performance.now();
    canvas.focus({ preventScroll: true });
  }, err => {
    $('status').textContent = 'the WebAssembly module did not start: ' + err;
  });
})();
