import { test, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { answer, pastSplash, readClock } from './tavimo';

test('no accessibility violations on the quiz and on its message', async ({ page }) => {
  await page.goto('/');
  await pastSplash(page);
  // The clock picture is named for what it is; the prompt names the hour box.
  await expect(page.locator('#clock')).toHaveAccessibleName('The clock');
  const quiz = await new AxeBuilder({ page }).analyze();
  expect(quiz.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`)).toEqual([]);

  const { hour, min } = await readClock(page);
  await answer(page, (hour % 12) + 1, min);
  await expect(page.locator('#message')).toBeVisible();
  const dialog = await new AxeBuilder({ page }).analyze();
  expect(dialog.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`)).toEqual([]);
});
