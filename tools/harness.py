"""Runs the release build under Xvfb against a backend of its own, for the scripts beside this file."""

import os
import random
import subprocess
import sys
import tempfile
from contextlib import ExitStack, contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build/release/bin"


@contextmanager
def running(command, environment=None, **options):
    options = {"stdout": subprocess.PIPE, "stderr": subprocess.DEVNULL, **options}
    process = subprocess.Popen(command, env={**os.environ, **(environment or {})}, text=True, **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


class Stage(ExitStack):
    """A fresh build, a display and a backend. Whatever was started on it ends with it."""

    def __enter__(self):
        for step in (["--preset", "release", "--log-level=WARNING"], ["--build", "--preset", "release"]):
            subprocess.run(["cmake", *step], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
        display = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1100x24", "-nolisten", "tcp"])
        os.environ.update(DISPLAY=f":{display.stdout.readline().strip()}", QT_QPA_PLATFORM="xcb")
        backend = self.start([BIN / "marvolt-backend", "--port", "0", "--data-dir", self.folder / "backend"])
        self.api_url = backend.stdout.readline().split()[-1] + "api/"
        # Developer mode lifts the playing hours.
        (self.folder / "settings.json").write_text('{"developerMode": true}')
        return self

    def start(self, command, **options):
        return self.enter_context(running(command, **options))

    def options(self, profile):
        return ["--api-url", self.api_url, "--data-dir", self.folder / profile, "--config", self.folder / "settings.json"]

    def newest_code(self):
        return (self.folder / "backend/outbox.txt").read_text().split()[-1]


class Player:
    """One window, worked through marvolt-drive."""

    def __init__(self, stage, name):
        self.stage, self.name = stage, name
        self.process = stage.start([BIN / "marvolt-drive", *stage.options(name)], stdin=subprocess.PIPE)

    def do(self, *commands):
        """Gives the value of the last command, and ends the script at one that fails."""
        for command in commands:
            print(command, file=self.process.stdin, flush=True)
            answer = self.process.stdout.readline()
            if not answer.startswith("ok"):
                sys.exit(f"{self.name}: {command}: {answer}")
        return answer[2:].strip()

    def sign_up(self, mobile):
        self.do("tap Action_SignupOpen", f"type inpsignname {self.name}", f"type inpmobile {mobile}")
        self.do("tap tglSinupT_C", "tap Action_SignUp", "tap inpOtp")
        self.do(f"type inpOtp {self.stage.newest_code()}", "tap Action_Otp_Ok", "see online")

    def play(self):
        """Makes the next move in whatever game is on, if one is asked for."""
        names = self.do("list").split()
        for cue, piece in (("movable:", "token:"), ("offered:", "pawn:"), ("rollable:", "dice:")):
            if offered := [name for name in names if name.startswith(cue)]:
                self.do("tap " + random.choice(offered).replace(cue, piece), "sleep 0.1")
                for value in [name for name in self.do("list").split() if name.startswith("usable:")][:1]:
                    self.do("tap " + value.replace("usable:", "Action_DButton_Move:"))
                return
        self.do("sleep 0.1")

    def quit(self):
        self.process.stdin.close()
        self.process.wait()
