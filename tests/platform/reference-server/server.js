// Prints its port, then echoes, counts and misbehaves on request until its standard input closes.
const { createServer } = require("node:http");
const { Server } = require("socket.io");

const http = createServer();
const io = new Server(http, { pingInterval: 200, pingTimeout: 5000 });
let rolls = 0;

io.on("connection", (socket) => {
  let pongs = 0;
  socket.conn.on("heartbeat", () => socket.emit("heartbeat", { pongs: ++pongs }));
  socket.on("echo", (payload, answer) => answer(payload, "a second argument"));
  socket.on("roll", (_, answer) => answer({ rolls: ++rolls }));
  socket.on("cut", () => socket.conn.transport.socket.terminate());
});

http.listen(0, "127.0.0.1", () => console.log(http.address().port));
process.stdin.on("end", () => process.exit()).resume();
