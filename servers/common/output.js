'use strict';
// Every line the server writes on stdout is one JSON object, except the first "LISTENING <port>".
// Tests read these lines, so a line is written whole and at once.

let sink = (text) => process.stdout.write(text + '\n');

function line(object) {
  sink(JSON.stringify(object));
}

function listening(port) {
  sink(`LISTENING ${port}`);
}

// Tests of the modules redirect the lines instead of printing them.
function redirect(fn) {
  const previous = sink;
  sink = fn;
  return () => { sink = previous; };
}

module.exports = { line, listening, redirect };
