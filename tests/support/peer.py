"""A real server on loopback for the tests: peer.py KIND FOLDER.

Prints its port, appends what it receives to FOLDER/log as JSON lines, and ends when its input closes.
"""
import asyncio
import email
import email.policy
import http.server
import json
import logging
import os
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

PASSWORD = "s3cret&="
kind, folder = sys.argv[1:]
os.chdir(folder)
logging.disable()


def record(**entry):
    with open("log", "a") as log:
        print(json.dumps(entry), file=log)


def tls():
    subprocess.run("openssl req -x509 -newkey ed25519 -nodes -keyout key.pem -out cert.pem -days 2 "
                   "-subj /CN=peer -addext subjectAltName=IP:127.0.0.1".split(), check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("cert.pem", "key.pem")
    return context


class WebHandler(http.server.BaseHTTPRequestHandler):
    """Answers from FOLDER/replies, whose files hold a status or a fault, a line feed and the body."""

    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        record(request=f"{self.command} {self.path} {body}".strip())
        script = "replies/" + urllib.parse.unquote(self.path.split("?")[0][1:]).encode().hex()
        content = open(script, "rb").read() if os.path.isfile(script) else b"404\n<html>Not found</html>"
        status, reply = content.split(b"\n", 1)
        if status == b"stall":
            time.sleep(600)
        dropped = status == b"drop"
        self.send_response(200 if dropped else int(status))
        self.send_header("Content-Length", str(len(reply) + dropped))
        self.end_headers()
        self.wfile.write(reply)

    do_GET = do_POST = answer


def web():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), WebHandler)
    server.socket = tls().wrap_socket(server.socket, server_side=True)
    return server.server_port, server.serve_forever


class MailHandler:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        page = mail.get_body(("html",))
        files = [part for part in mail.walk() if not part.is_multipart() and part is not page]
        record(login=session.auth_data, recipients=" ".join(envelope.rcpt_tos),
               html=None if page is None else page.get_content(),
               files=" ".join(f"{part['Content-ID'] or part.get_filename()}={part.get_payload(decode=True).decode(errors='replace')}"
                              for part in files),
               **{name: str(value) for name, value in mail.items()})
        return "250 OK"


def smtp(implicit=None, raised=None):
    from aiosmtpd.smtp import SMTP, AuthResult

    def authenticate(server, session, envelope, mechanism, given):
        return AuthResult(success=given.password.decode() == PASSWORD, handled=False, auth_data=given.login.decode())

    def protocol():
        return SMTP(MailHandler(), hostname="peer", authenticator=authenticate, auth_require_tls=bool(raised),
                    tls_context=raised, require_starttls=bool(raised), loop=loop)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(protocol, "127.0.0.1", 0, ssl=implicit))
    return server.sockets[0].getsockname()[1], loop.run_forever


def ftp():
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    for user, rights in ("backups", "elw"), ("bills", "elw"), ("reader", "el"):
        os.mkdir(user)
        FTPHandler.authorizer.add_user(user, PASSWORD, user, perm=rights)
    FTPHandler.auth_failed_timeout = 0.01
    server = FTPServer(("127.0.0.1", 0), FTPHandler)
    return server.address[1], server.serve_forever


def database(plugin):
    """Greets as a database server and asks for the login by PLUGIN; records each packet of a client."""
    import socket
    import struct

    listener = socket.create_server(("127.0.0.1", 0))
    scramble = b"abcdefghijklmnopqrst"
    capabilities = 0x1 | 0x4 | 0x8 | 0x200 | 0x8000 | 0x80000 | 0x200000
    if plugin == "caching_sha2_password":
        subprocess.run("openssl genpkey -algorithm RSA -out rsa.pem".split(), check=True, capture_output=True)
        public_key = subprocess.run("openssl pkey -in rsa.pem -pubout".split(), check=True, capture_output=True).stdout

    def send(connection, number, payload):
        connection.sendall(struct.pack("<I", len(payload))[:3] + bytes([number]) + payload)

    def receive(connection):
        head = connection.recv(4, socket.MSG_WAITALL)
        if len(head) < 4:
            raise EOFError
        body = connection.recv(head[0] | head[1] << 8 | head[2] << 16, socket.MSG_WAITALL)
        record(login=body.decode("latin-1"))
        return head[3] + 1, body

    def revealed(encrypted):
        with open("sealed", "wb") as sealed:
            sealed.write(encrypted)
        opened = subprocess.run("openssl pkeyutl -decrypt -inkey rsa.pem -pkeyopt rsa_padding_mode:oaep -in sealed"
                                .split(), capture_output=True).stdout
        return bytes(byte ^ scramble[at % len(scramble)] for at, byte in enumerate(opened))

    def converse(connection):
        greeting = bytes([10]) + b"5.5.5-10.11.0-MariaDB\0" + struct.pack("<I", 7) + scramble[:8] + b"\0"
        greeting += struct.pack("<HBHH", capabilities & 0xFFFF, 45, 2, capabilities >> 16) + bytes([21]) + bytes(10)
        send(connection, 0, greeting + scramble[8:] + b"\0mysql_native_password\0")
        number, _ = receive(connection)
        question = b"\x04Password: " if plugin == "dialog" else scramble + b"\0"
        send(connection, number, b"\xfe" + plugin.encode() + b"\0" + question)
        number, _ = receive(connection)
        if plugin == "caching_sha2_password":
            send(connection, number, b"\x01\x04")
            number, asked = receive(connection)
            if asked == b"\x02":
                send(connection, number, b"\x01" + public_key)
                record(login=revealed(receive(connection)[1]).decode("latin-1"))

    def serve():
        while True:
            connection = listener.accept()[0]
            try:
                converse(connection)
            except (EOFError, OSError):
                pass
            connection.close()

    return listener.getsockname()[1], serve


kind, _, variant = kind.partition(":")
port, serve = {"web": web, "smtp": smtp, "smtps": lambda: smtp(implicit=tls()),
               "starttls": lambda: smtp(raised=tls()), "ftp": ftp, "database": lambda: database(variant)}[kind]()
threading.Thread(target=serve, daemon=True).start()
print(port, flush=True)
sys.stdin.read()
os._exit(0)
