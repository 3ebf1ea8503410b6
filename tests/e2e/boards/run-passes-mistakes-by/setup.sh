# The normal run on the check's board of configuration mistakes, without the one line that stops a run:
# every other mistake is passed by in silence.
cp -a "$(dirname "$0")/../check-config-mistakes/input/." .
bash "$(dirname "$0")/../check-config-mistakes/setup.sh"
grep -av BANNERFILE ORBILEX.CFG > CFG.NEW && mv CFG.NEW ORBILEX.CFG
