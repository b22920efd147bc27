"""Native Wayland: a socket between the trainer and a compositor that has no close of its own a
test could reach (cage, phoc headless: no seat, no title bar). It passes everything on, file
descriptors included, and can tell the trainer what a compositor's close tells it:
xdg_toplevel.close, sent between two whole messages of the compositor's."""
import os
import selectors
import socket
import struct
import threading

HEADER = struct.Struct("<II")  # object id, size << 16 | opcode
CLOSE = 1  # xdg_toplevel's event "close"


class CloseProxy:
    def __init__(self, runtime, compositor_socket):
        self.name = f"varnolix-proxy-{os.getpid()}"
        self.target = os.path.join(runtime, compositor_socket)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(os.path.join(runtime, self.name))
        self.listener.listen()
        self.closes = []
        self.wake_read, self.wake_write = os.pipe()
        self.lock = threading.Lock()
        threading.Thread(target=self.run, daemon=True).start()

    def close_window(self, toplevel):
        with self.lock:
            self.closes.append(HEADER.pack(toplevel, HEADER.size << 16 | CLOSE))
        os.write(self.wake_write, b"x")

    def run(self):
        selector = selectors.DefaultSelector()
        selector.register(self.listener, selectors.EVENT_READ, "accept")
        selector.register(self.wake_read, selectors.EVENT_READ, "wake")
        # Per client: its socket, the compositor's, and the compositor's bytes not yet whole.
        links = []
        while True:
            for key, _ in selector.select():
                if key.data == "accept":
                    client, _ = self.listener.accept()
                    compositor = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    compositor.connect(self.target)
                    link = {"client": client, "compositor": compositor, "rest": b""}
                    links.append(link)
                    selector.register(client, selectors.EVENT_READ, ("up", link))
                    selector.register(compositor, selectors.EVENT_READ, ("down", link))
                elif key.data == "wake":
                    os.read(self.wake_read, 64)
                else:
                    way, link = key.data
                    if not self.forward(way, link):
                        for end in ("client", "compositor"):
                            selector.unregister(link[end])
                            link[end].close()
                        links.remove(link)
            for link in links:
                if not link["rest"]:
                    link["client"].sendall(self.pending())

    def pending(self):
        with self.lock:
            closes, self.closes = self.closes, []
        return b"".join(closes)

    def forward(self, way, link):
        source, sink = link["client"], link["compositor"]
        if way == "down":
            source, sink = sink, source
        try:
            data, fds, _, _ = socket.recv_fds(source, 65536, 28)
        except OSError:
            return False
        if not data:
            return False
        if way == "down":
            # Whole messages only, so that a close can be sent between two.
            data, link["rest"] = self.whole(link["rest"] + data)
            data += self.pending()
        try:
            sent = socket.send_fds(sink, [data], fds) if fds else 0
            sink.sendall(data[sent:])
        except OSError:
            return False
        finally:
            for fd in fds:
                os.close(fd)
        return True

    @staticmethod
    def whole(data):
        end = 0
        while len(data) - end >= HEADER.size:
            size = HEADER.unpack_from(data, end)[1] >> 16
            if size < HEADER.size or len(data) - end < size:
                break
            end += size
        return data[:end], data[end:]
