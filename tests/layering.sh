#!/usr/bin/env bash
# The layers' include rules that the compiler cannot see: game and content code reach SDL,
# OpenGL, Bullet, OpenAL and SQLite only through the engine's own headers.
set -euo pipefail
root="$1"
status=0
hits=$(grep -rnE '#include\s*[<"](SDL|GL/|epoxy/|bullet/|btBullet|Bullet|AL/|sqlite3)' \
    "$root/game" "$root/content" 2>/dev/null || true)
if [ -n "$hits" ]; then
    echo "game or content code includes a library the engine should wrap:"
    echo "$hits"
    status=1
fi
hits=$(grep -rnE '#include\s*"(game|content|app)/' "$root/engine" 2>/dev/null || true)
if [ -n "$hits" ]; then
    echo "engine code includes a higher layer:"
    echo "$hits"
    status=1
fi
exit $status
