'use strict';
// A table of hostile messages: what a broken or hostile game server may put on the wire, for a
// client's "the connection stays and the table keeps playing" tests. Each entry is
// {name, event, args}: the Socket.IO event and its arguments exactly as they go out (stdin command
// "hostile", control.js).
//
// `hostileMessages(options)` builds the table for one game's framing:
//   event       a message event the client listens on (its single channel, or a message name)
//   nameKey     the key that names the message ("en", "EVENT", ...)
//   knownName   a message name the client handles (the body cases carry it)
//   wrapInner   puts any value where the game's envelope carries the message (default: as it
//               is; Call Break: (inner) => ({ data: inner }))
// The cases: argument counts and types the envelope does not expect, texts that are no JSON or
// JSON of another shape, records without a name, with an unknown one or one of the wrong type,
// bodies of the wrong type, very deep nesting, very long texts and control characters.

const DEPTH = 5000;
// Long, but inside the 1e6-byte packet limit both Socket.IO ends keep by default: a larger
// packet ends the transport by design, which is a drop and not a message.
const LONG = 900 * 1000;

function hostileMessages({ event, nameKey = 'en', knownName, wrapInner = (inner) => inner }) {
  const text = (value) => JSON.stringify(value);
  const record = (fields) => text(fields);
  const named = (data) => record({ [nameKey]: knownName, data });
  const envelope = (name, inner) => ({ name, event, args: [wrapInner(inner)] });
  return [
    { name: 'no argument', event, args: [] },
    { name: 'two arguments', event, args: [wrapInner(named({})), wrapInner(named({}))] },
    { name: 'null argument', event, args: [null] },
    { name: 'number argument', event, args: [42] },
    { name: 'array argument', event, args: [[1, 'two', null]] },
    { name: 'binary argument', event, args: [Buffer.from([0, 1, 2, 255])] },
    envelope('null message', null),
    envelope('number message', 7),
    envelope('empty text', ''),
    envelope('text that is no JSON', '{not json'),
    envelope('quoted text', text('a message as a JSON string')),
    envelope('JSON text of an array', text([1, 2, 3])),
    envelope('JSON text of a number', '-0e806'),
    envelope('record without a name', record({ data: {} })),
    envelope('name of the wrong type', record({ [nameKey]: 5, data: {} })),
    envelope('unknown name', record({ [nameKey]: 'NOT_A_MESSAGE_OF_THE_GAME', data: {} })),
    envelope('body as text', named('text where a record belongs')),
    envelope('body as array', named([1, 2, 3])),
    envelope('body as null', named(null)),
    envelope('body with fields of the wrong type', named({ seatIndex: 'zero', cards: 'S-1', time: [], userId: 9 })),
    envelope('deep nesting', `{"${nameKey}":"${knownName}","data":${'['.repeat(DEPTH)}${']'.repeat(DEPTH)}}`),
    envelope('long text', named({ msg: 'x'.repeat(LONG) })),
    envelope('long name', record({ [nameKey]: 'N'.repeat(LONG), data: {} })),
    envelope('control characters', named({ msg: '\u0000\u0007\u001b[31m\u202e\ufeff', title: '\ud83c' })),
  ];
}

module.exports = { hostileMessages };
