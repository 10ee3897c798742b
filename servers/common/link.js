'use strict';
// The link to the client: the socket of its newest connection, and the game's framing of what goes
// out. Only one client is served at a time.
//
// A framing says, for a message object:
//   eventOf(message)    the Socket.IO event it goes out on (default: its "en", or `channel` when
//                       the game has a single channel such as "res")
//   argumentOf(message) the event's one argument (default: the message as JSON text)
//   answerOf(message)   an acknowledgement's one argument (default: the message as JSON text)
// e.g. Call Break: { argumentOf: (m) => ({ data: JSON.stringify(m) }) }.
//
// Every send and answer prints one line: {"event":"sent","name","message"} (with
// "delivered":false when no client is connected) and {"event":"ack","name","answer"}.

const output = require('./output');

function framing({ nameKey = 'en', channel = null, argumentOf, answerOf } = {}) {
  const text = (message) => JSON.stringify(message);
  return {
    nameKey,
    eventOf: (message) => channel || message[nameKey],
    argumentOf: argumentOf || text,
    answerOf: answerOf || text,
  };
}

class Link {
  constructor(frame = framing()) {
    this.framing = frame;
    this.socket = null;
  }

  attach(socket) {
    this.socket = socket;
  }

  detach(socket) {
    if (this.socket === socket) this.socket = null;
  }

  get connected() {
    return this.socket !== null && this.socket.connected;
  }

  send(message, event = this.framing.eventOf(message)) {
    const delivered = this.connected;
    // The line goes first: a test that sees the message can read the line.
    output.line({ event: 'sent', name: event, ...(delivered ? {} : { delivered }), message });
    if (delivered) this.socket.emit(event, this.framing.argumentOf(message));
  }

  // Arguments exactly as given, for malformed input.
  emitRaw(event, args) {
    if (!this.connected) return false;
    this.socket.emit(event, ...args);
    return true;
  }

  answer(ack, name, message) {
    output.line({ event: 'ack', name, ...(ack ? {} : { delivered: false }), answer: message });
    if (ack) ack(this.framing.answerOf(message));
  }

  // Closes the transport without a Socket.IO DISCONNECT: the client sees "transport close" and
  // reconnects by itself.
  dropTransport() {
    if (!this.socket) return false;
    this.socket.conn.close();
    return true;
  }

  // A server-side disconnect ("io server disconnect"): the client does not reconnect by itself.
  disconnectClient() {
    if (!this.socket) return false;
    this.socket.disconnect();
    return true;
  }
}

// Every request of `socket`, as onAny gives them, including one that arrives in the same read as
// the client's DISCONNECT: Socket.IO drops such an event before its listeners run (the client's
// "send, then close" of a trip to the background), while its middleware still sees it.
function onRequests(socket, handler) {
  socket.use((event, next) => {
    const [name, ...args] = event;
    handler(name, ...args);
    next();  // no listener is left to run
  });
}

module.exports = { Link, framing, onRequests };
