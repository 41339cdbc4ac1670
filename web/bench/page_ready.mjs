// How soon the playground is ready against a blank page, side by side in one browser: both
// served by a local static server (the playground streams its WebAssembly there), opened in
// alternation so that both sample the same stretch of the machine's load. Each time is the
// page's own clock from the start of the navigation: the blank page's load event, the
// playground's first scene shown (qvPage.readyAt). Returns the medians in ms.
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const BLANK = '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>blank</title></head><body><p>blank</p></body></html>';

export async function pageReady(browser, playground, rounds) {
  const root = dirname(playground);
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (path === '/blank.html') {
      res.writeHead(200, { 'content-type': 'text/html' });
      return res.end(BLANK);
    }
    const file = join(root, path);
    if (!file.startsWith(root) || !existsSync(file)) {
      res.writeHead(404);
      return res.end();
    }
    // As a static server answers: with the file's date, which lets the browser keep what it
    // compiled of the WebAssembly for the next visit.
    res.writeHead(200, { 'content-type': TYPES[file.slice(file.lastIndexOf('.'))] || 'application/octet-stream',
      'last-modified': statSync(file).mtime.toUTCString(), 'cache-control': 'max-age=3600' });
    res.end(readFileSync(file));
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const times = { blank: [], playground: [] };
  try {
    for (let i = 0; i < rounds; i++) {
      const p = await browser.newPage();
      await p.goto(base + 'blank.html');
      times.blank.push(await p.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      await p.goto(base + 'index.html');
      await p.waitForFunction(() => window.qvPage && window.qvPage.readyAt() > 0, null, { timeout: 60000 });
      times.playground.push(await p.evaluate(() => window.qvPage.readyAt()));
      await p.close();
    }
  } finally {
    server.close();
  }
  const median = v => {
    const s = [...v].sort((a, b) => a - b);
    return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
  };
  return { blank: median(times.blank), playground: median(times.playground) };
}
