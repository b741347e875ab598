"""One launch of the game, headless, that ends with a screenshot: the pictures the app tests
compare."""
import subprocess
import sys
from pathlib import Path

TIMEOUT = 300


def screenshot(game: str, assets: str, work: Path, name: str, arguments, env=None):
    """(the PNG's bytes, the launch's output) of the game run with `arguments`, its own data
    folder and a screenshot at the end; exits with the error output when the launch fails."""
    shot = work / f"{name}.png"
    run = subprocess.run(
        [game, "--headless", "--assets", assets, "--data-dir", str(work / f"data-{name}"),
         "--screenshot", str(shot), *arguments],
        capture_output=True, text=True, timeout=TIMEOUT, env=env)
    if run.returncode != 0 or not shot.exists():
        sys.exit(f"{name} failed ({run.returncode}):\n{run.stderr}")
    return shot.read_bytes(), run.stdout + run.stderr
