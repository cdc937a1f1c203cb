import { defineConfig } from '@playwright/test';
import base from './playwright.config';
import type { EngineOptions } from './tests/e2e/engines';

// The benchmarks of bench/web against the same served site and browsers as the tests; the splash's
// first frames (webkit.bench.ts) through the tests' WebKitGTK tabs.
export default defineConfig<object, EngineOptions>({
  ...base,
  testDir: '../bench/web',
  testMatch: '*.bench.ts',
  workers: 1,
  fullyParallel: false,
  projects: [
    { name: 'chromium', testIgnore: 'webkit.bench.ts', use: { engine: 'chromium' } },
    { name: 'webkitgtk', testMatch: 'webkit.bench.ts', use: { engine: 'webkitgtk' } },
  ],
});
