import { test } from 'node:test';
import assert from 'node:assert/strict';
import { formIndex, Texts } from '../../src/app/texts.js';

test('each language picks the numerus form Qt writes for the hour', () => {
  const cases: [string, number, number, number][] = [
    // language, hour, forms in the translation, form expected
    ['es', 1, 2, 0],
    ['es', 3, 2, 1],
    ['es', 12, 2, 1],
    ['fr', 1, 2, 0],
    ['fr', 2, 2, 1],
    ['ru', 1, 3, 0],
    ['ru', 3, 3, 1],
    ['ru', 5, 3, 2],
    ['ru', 11, 3, 2],
    ['pl', 12, 3, 2],
    ['uk', 2, 3, 1],
    ['ar', 1, 6, 1],
    ['ar', 2, 6, 2],
    ['ar', 3, 6, 3],
    ['ar', 11, 6, 4],
    ['ja', 7, 1, 0],
    ['zh_TW', 7, 1, 0],
    ['pt_BR', 1, 2, 0],
  ];
  for (const [language, hour, forms, expected] of cases)
    assert.equal(formIndex(language, hour, forms), expected, `${language} ${hour}`);
});

test('a text comes in the language, with the hour choosing the form, or else in English', () => {
  const spanish = new Texts('es', {
    Quiz: { 'The Time Is: %1 : %2': ['Es la %1:%2', 'Son las %1:%2'], 'Correct: %1/%2': 'Aciertos: %1/%2', Empty: '' },
    QGuiApplication: { QT_LAYOUT_DIRECTION: 'LTR' },
  });
  assert.equal(spanish.tr('Quiz', 'The Time Is: %1 : %2', 1), 'Es la %1:%2');
  assert.equal(spanish.tr('Quiz', 'The Time Is: %1 : %2', 4), 'Son las %1:%2');
  assert.equal(spanish.tr('Quiz', 'Correct: %1/%2'), 'Aciertos: %1/%2');
  assert.equal(spanish.tr('Quiz', 'Empty'), 'Empty');
  assert.equal(spanish.tr('Quiz', 'Not there'), 'Not there');
  assert.equal(spanish.tr('Other', 'Correct: %1/%2'), 'Correct: %1/%2');
  assert.equal(spanish.direction, 'ltr');
  assert.equal(spanish.tag, 'es');

  const english = new Texts('');
  assert.equal(english.tr('Quiz', 'Correct: %1/%2'), 'Correct: %1/%2');
  assert.equal(english.tag, 'en');
  assert.equal(new Texts('fa', { QGuiApplication: { QT_LAYOUT_DIRECTION: 'RTL' } }).direction, 'rtl');
  assert.equal(new Texts('zh_TW').tag, 'zh-TW');
});
