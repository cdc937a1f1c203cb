import { defineConfig } from '@playwright/test';
import type { EngineOptions } from './tests/e2e/engines';

// The built site (scripts/build-web.sh) served on localhost, played in Debian's Chromium; the cases
// of engines.test.ts in Firefox ESR and WebKitGTK as well (tests/e2e/engines.ts).
const port = Number(process.env.TAVIMO_WEB_PORT ?? 8917);

export default defineConfig<object, EngineOptions>({
  testDir: 'tests/e2e',
  timeout: 60_000,
  fullyParallel: true,
  workers: 2,
  reporter: [['list']],
  outputDir: '../build-web/test-results',
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    launchOptions: { executablePath: process.env.TAVIMO_CHROMIUM ?? '/usr/bin/chromium' },
    serviceWorkers: 'block',
    screenshot: 'only-on-failure',
  },
  projects: [
    { name: 'chromium', use: { engine: 'chromium' } },
    { name: 'firefox-esr', testMatch: 'engines.test.ts', use: { engine: 'firefox-esr' } },
    { name: 'webkitgtk', testMatch: 'engines.test.ts', use: { engine: 'webkitgtk' } },
  ],
  webServer: {
    command: `python3 -m http.server ${port} --bind 127.0.0.1 --directory ../build-web/site`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'ignore',
  },
});
