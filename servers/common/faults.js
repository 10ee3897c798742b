'use strict';
// The fault modes of one server, as the stdin commands "heartbeat", "signup" and "reject" (and the
// command line's --heartbeat and --signup) set them, and what they do:
// - `admit(socket, next)` is the Socket.IO middleware: while `rejection.count` is above 0 it
//   refuses the connection with a connect error (message, data {code, content}), counts down and
//   prints {"event":"rejected","auth","message","data","left"}.
// - `takeSignUp()` gives the sign-up mode for the sign-up at hand: {mode: answer|delay|never|
//   refuse, ms, code, explicitSuccess}; a mode with a count applies to that many sign-ups, then the
//   server answers at once again.
// - `heartbeat(answer)` runs `answer` at once, `ms` later (slow) or never (silent).

const output = require('./output');

const ANSWER_AT_ONCE = Object.freeze({ mode: 'answer', ms: 0, code: 500, count: -1, explicitSuccess: false });

class Faults {
  constructor() {
    this.signUpMode = { ...ANSWER_AT_ONCE };
    this.heartbeatMode = { mode: 'answer', ms: 0 };
    this.rejection = { count: 0, message: 'not authorized', code: 401, content: 'The server refused the connection' };
  }

  admit(socket, next) {
    const rejection = this.rejection;
    if (rejection.count <= 0) {
      next();
      return;
    }
    rejection.count -= 1;
    const error = new Error(rejection.message);
    error.data = { code: rejection.code, content: rejection.content };
    output.line({ event: 'rejected', auth: socket.handshake.auth, message: error.message, data: error.data, left: rejection.count });
    next(error);
  }

  takeSignUp() {
    const mode = { ...this.signUpMode };
    if (this.signUpMode.count > 0) {
      this.signUpMode.count -= 1;
      if (this.signUpMode.count === 0) this.signUpMode = { ...ANSWER_AT_ONCE };
    }
    return mode;
  }

  heartbeat(answer) {
    const { mode, ms } = this.heartbeatMode;
    if (mode === 'silent') return;
    if (mode === 'slow') setTimeout(answer, ms);
    else answer();
  }
}

module.exports = { Faults, ANSWER_AT_ONCE };
