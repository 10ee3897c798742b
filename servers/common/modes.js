'use strict';
// The fault modes a test sets: how the server answers the heartbeat and the sign-up, and which
// connections its middleware refuses. Each reader takes the stdin command's fields and returns
// {value} or {error}; the command line gives the same as "mode:number" text.

function count(value, fallback) {
  if (value === undefined) return fallback;
  const number = Number(value);
  return Number.isInteger(number) && number >= 0 ? number : NaN;
}

function heartbeatMode({ mode, ms }) {
  if (!['answer', 'slow', 'silent'].includes(mode)) return { error: 'heartbeat mode is answer, slow or silent' };
  const delay = count(ms, mode === 'slow' ? 1500 : 0);
  if (Number.isNaN(delay)) return { error: 'ms needs a whole number' };
  return { value: { mode, ms: delay } };
}

// `count`: the next sign-ups the mode applies to, after which the server answers at once again;
// left out, the mode stays until it is changed.
function signUpMode({ mode, ms, code, count: times, explicitSuccess }) {
  if (!['answer', 'delay', 'never', 'refuse'].includes(mode)) return { error: 'sign-up mode is answer, delay, never or refuse' };
  const value = {
    mode,
    ms: count(ms, mode === 'delay' ? 2000 : 0),
    code: count(code, 500),
    count: times === undefined ? -1 : count(times, -1),
    explicitSuccess: explicitSuccess === true,
  };
  if ([value.ms, value.code, value.count].some(Number.isNaN) || value.count === 0) {
    return { error: 'ms, code and count need whole numbers (count above 0)' };
  }
  return { value };
}

function rejection({ count: times, message, code, content }) {
  const value = {
    count: count(times, 1),
    message: typeof message === 'string' ? message : 'not authorized',
    code: code === undefined ? 401 : Number(code),
    content: typeof content === 'string' ? content : 'The server refused the connection',
  };
  if (Number.isNaN(value.count) || !Number.isInteger(value.code)) return { error: 'count and code need whole numbers' };
  return { value };
}

// "slow:300" → {mode: "slow", ms: 300}; "refuse:503" → {mode: "refuse", code: 503}.
function fromText(text, numberName) {
  const [mode, number] = String(text).split(':');
  return number === undefined ? { mode } : { mode, [numberName(mode)]: number };
}

module.exports = { heartbeatMode, signUpMode, rejection, fromText };
