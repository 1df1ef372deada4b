#!/bin/sh
# Installs what the imagery generator needs: Pillow and NumPy for drawing,
# ffmpeg for the loading video, and the two data packages whose photographs,
# surface maps, star catalogue and constellation figures the pictures use.
set -eu
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  python3 python3-pil python3-numpy ffmpeg stellarium-data xplanet fonts-dejavu-core
