import type { Shape } from './core.js';

const kPixelsPerPoint = 96 / 72;

// The middle of the text's ink, from the point it is drawn at.
function inkCentre(metrics: TextMetrics): [number, number] {
  return [
    (metrics.actualBoundingBoxRight - metrics.actualBoundingBoxLeft) / 2,
    (metrics.actualBoundingBoxDescent - metrics.actualBoundingBoxAscent) / 2,
  ];
}

// Draws the core's clock on a canvas, shape by shape in the core's order: outlines and lines with
// round ends centred on their path, numerals by the top-left corner of their cell, their baseline
// the face's ascent below it as the desktop draws them (the top of the em box stands higher);
// digits other than 0-9 in the family given.
export function drawClock(context: CanvasRenderingContext2D, shapes: readonly Shape[], family = 'sans-serif'): void {
  context.lineCap = 'round';
  context.lineJoin = 'round';
  for (const shape of shapes) {
    switch (shape.kind) {
      case 'ellipse': {
        const rx = (shape.x2 - shape.x1) / 2;
        const ry = (shape.y2 - shape.y1) / 2;
        context.beginPath();
        context.ellipse(shape.x1 + rx, shape.y1 + ry, rx, ry, 0, 0, 2 * Math.PI);
        context.fillStyle = shape.fill;
        context.fill();
        context.lineWidth = shape.penWidth;
        context.strokeStyle = shape.colour;
        context.stroke();
        break;
      }
      case 'text': {
        const size = shape.fontPoints * kPixelsPerPoint;
        context.font = `${size}px sans-serif`;
        context.textBaseline = 'alphabetic';
        context.direction = 'ltr';
        context.fillStyle = shape.colour;
        let [x, y] = [shape.x1, shape.y1 + context.measureText(shape.usual).fontBoundingBoxAscent];
        if (shape.text !== shape.usual) {
          // Digits of another script in their own face, each numeral's ink centred where 0-9
          // would stand: faces size and seat their digits differently.
          const usual = inkCentre(context.measureText(shape.usual));
          context.font = `${size}px ${family}`;
          const own = inkCentre(context.measureText(shape.text));
          x += usual[0] - own[0];
          y += usual[1] - own[1];
        }
        // The glyphs alone, as on the desktop: a filled cell would bite into the ring.
        context.fillText(shape.text, x, y);
        break;
      }
      case 'line':
        context.beginPath();
        context.moveTo(shape.x1, shape.y1);
        context.lineTo(shape.x2, shape.y2);
        context.lineWidth = shape.penWidth;
        context.strokeStyle = shape.colour;
        context.stroke();
        break;
    }
  }
}
