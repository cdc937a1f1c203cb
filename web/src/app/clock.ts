import type { Shape } from './core.js';

const kPixelsPerPoint = 96 / 72;

// Draws the core's clock on a canvas, shape by shape in the core's order: outlines and lines with
// round ends centred on their path, numerals by the top-left corner of their cell, in the family.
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
      case 'text':
        context.font = `${shape.fontPoints * kPixelsPerPoint}px ${family}`;
        context.textBaseline = 'top';
        context.direction = 'ltr';
        context.fillStyle = shape.colour;
        context.fillText(shape.text, shape.x1, shape.y1);
        break;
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
