import { defineConfig } from '@playwright/test';
import base from './playwright.config';

// The benchmarks of bench/web against the same served site and browser as the tests.
export default defineConfig({ ...base, testDir: '../bench/web', testMatch: '*.bench.ts', workers: 1, fullyParallel: false });
