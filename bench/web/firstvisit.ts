import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { serve } from '../../web/tests/e2e/site';

// A page of one line, served: the least an engine takes to paint, beside which the splash's
// figures are read.
export function serveOneLinePage(folder: string) {
  mkdirSync(folder);
  writeFileSync(
    path.join(folder, 'index.html'),
    '<!doctype html><html lang="en"><meta charset="utf-8"><title>Tavimo</title><p>Tavimo</p></html>',
  );
  return serve(folder);
}

// A first visit's bytes as the server counted them (web/tests/e2e/servesite.py's lines,
// "GET /path 200 1234"), for the benchmarks' tables.
export const sentBytes = (requests: string[]) => requests.reduce((sum, line) => sum + Number(line.split(' ')[3]), 0);

// A first visit's bytes file by file: each file's answers added up ("not modified" answers
// included), the largest first.
export function fileRows(engine: string, requests: string[]): string[] {
  const files = new Map<string, string[]>();
  for (const line of requests) files.set(line.split(' ')[1], [...(files.get(line.split(' ')[1]) ?? []), line]);
  return [...files]
    .map(([file, lines]) => [file, sentBytes(lines), lines.map((line) => line.split(' ')[2]).join(' + ')] as const)
    .sort((a, b) => b[1] - a[1])
    .map(([file, sent, statuses]) => `| first visit in ${engine}: ${file} (${statuses}) | ${sent} bytes | |`);
}
