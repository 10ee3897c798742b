'use strict';
// Many players on one server: every player sits at a table of their own, served by a game server
// of their own (the same class that serves the one client of a test), with the bots beside them.
//
//   const hall = new Hall({ createPlayer: (index) => new GameServer(...), playerOf });
//   hall.attach(io);
//
// Rules:
// - A connection belongs to no one until its first request. `playerOf(name, args)` names the
//   player of a request (for most games the user id of the sign-up), or null; a named player's
//   later connections (a reconnection, a rejoin) go to the same game server, one that names none
//   gets a game server of its own (and its player, once a later request names them, that server).
//   From then on the connection is that server's, as if it had connected to it (its "connection"
//   line, its request handlers), starting with the first request.
// - Each new player prints {"event":"player","player","players","tables"}.
// - The first player gets the game server made at the start, so that what the command line and
//   stdin set before anyone connects holds for them; each later player gets a new one.
// - The stdin commands act on the newest player's game server (the hall stands for it: any
//   property read or written on the hall is that server's), and connections are admitted by its
//   fault modes.
// - `players` and `tables` count the players seen and the game servers made.

const output = require('./output');

class Hall {
  constructor({ createPlayer, playerOf }) {
    this.createPlayer = createPlayer;
    this.playerOf = playerOf;
    this.byPlayer = new Map();
    this.tables = 0;
    this.newest = createPlayer(this.tables);
    this.tables += 1;
    this.newestClaimed = false;
    // Reads and writes the hall does not have go to the newest player's game server.
    return new Proxy(this, {
      get: (hall, name) => (name in hall ? hall[name] : Reflect.get(hall.newest, name, hall.newest)),
      set: (hall, name, value) => {
        if (name in hall) hall[name] = value;
        else hall.newest[name] = value;
        return true;
      },
    });
  }

  get players() {
    return this.byPlayer.size;
  }

  attach(io) {
    io.use((socket, next) => this.newest.faults.admit(socket, next));
    io.on('connection', (socket) => {
      let server = null;
      socket.onAny((name, ...args) => {
        const player = this.playerOf(name, args);
        if (server === null) {
          server = this.serverFor(player);
          server.onConnection(socket);
          server.onRequest(socket, name, args);
        } else if (player !== null && !this.byPlayer.has(player)) {
          this.enter(player, server);  // named by a later request
        }
      });
    });
  }

  serverFor(player) {
    if (player !== null && this.byPlayer.has(player)) return this.byPlayer.get(player);
    let server = this.newest;
    if (this.newestClaimed) {
      server = this.createPlayer(this.tables);
      this.tables += 1;
      this.newest = server;
    }
    this.newestClaimed = true;
    if (player !== null) this.enter(player, server);
    return server;
  }

  enter(player, server) {
    this.byPlayer.set(player, server);
    output.line({ event: 'player', player, players: this.byPlayer.size, tables: this.tables });
  }
}

module.exports = { Hall };
