// Debian's Chromium, headless, through playwright-core (which downloads no browser): the
// chromium found on the path, or the one QV_CHROMIUM names.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

export function findChromium() {
  if (process.env.QV_CHROMIUM) return process.env.QV_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = join(dir, name);
      try {
        accessSync(p, constants.X_OK);
        return p;
      } catch {
        // not here
      }
    }
  }
  return null;
}

// A browser with a fresh profile (playwright's own) and no background traffic.
// Chromium refuses to start as root inside its sandbox, so only root goes without it.
export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium on the path (scripts/setup installs Debian\'s)');
  const asRoot = process.getuid?.() === 0;
  return chromium.launch({
    executablePath,
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}
