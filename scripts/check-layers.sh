#!/usr/bin/env bash
# Fails when an #include points the wrong way through the layers described in ARCHITECTURE.md.
set -uo pipefail
cd "$(dirname "$0")/../src"

includes_outside() { # FOLDER, then the folders it may include
  local folder=$1 allowed
  allowed=$(IFS='|' && echo "$*")
  grep -rnE '#include "[a-z]+/' "$folder" | grep -vE "#include \"($allowed)/"
}

# Every folder of src/ belongs to a layer of the table, so that a new one is placed on purpose. Features call each other.
features="backend data ui shell game ads accounts cashout messaging engagement devtools"
unknown=$(for folder in */; do
  folder=${folder%/}
  [[ " engine platform framework $features local app " == *" $folder "* ]] || echo "$folder"
done)
[[ -z $unknown ]] || { printf 'These folders are in no layer:\n%s\n' "$unknown" >&2 && exit 1; }

wrong=$(
  includes_outside engine
  includes_outside platform engine
  includes_outside framework platform engine
  # The server checks the client independently, so it shares none of its code.
  includes_outside local/server local/server
  grep -rnE '#include "(local|app)/' . --exclude-dir=app --exclude-dir=local
  # Every folder that an include names is one of the layers.
  grep -rnE '#include "[a-z_]+/' . | grep -vE "#include \"(engine|platform|framework|${features// /|}|local|app)/"
)
[[ -z $wrong ]] || { printf 'These includes cross the layers:\n%s\n' "$wrong" >&2 && exit 1; }
