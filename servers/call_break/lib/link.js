'use strict';
// The link to the client: the socket of its newest connection. Messages go out as one Socket.IO
// event named after the message, whose argument is {"data": message}, the message given as JSON
// text or as the object itself (setting "form"); acknowledgements take the same form.

const output = require('./output');

class Link {
  constructor(settings) {
    this.settings = settings;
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

  wrap(message) {
    return this.settings.form === 'object' ? message : JSON.stringify(message);
  }

  send(message, event = message.en) {
    const delivered = this.connected;
    if (delivered) this.socket.emit(event, { data: this.wrap(message) });
    output.line({ event: 'sent', name: event, ...(delivered ? {} : { delivered }), message });
  }

  // Arguments exactly as given, for malformed input.
  emitRaw(event, args) {
    if (!this.connected) return false;
    this.socket.emit(event, ...args);
    return true;
  }

  answer(ack, name, message) {
    if (ack) ack(this.wrap(message));
    output.line({ event: 'ack', name, ...(ack ? {} : { delivered: false }), answer: message });
  }
}

module.exports = { Link };
