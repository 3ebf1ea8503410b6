# Files dated relative to the run's start (SOURCE_DATE_EPOCH from env).
set -e
now=$SOURCE_DATE_EPOCH
day=86400
size=100
for f in UPLOADS/TWODAYS1.ZIP UPLOADS/YESTER_A.ZIP UPLOADS/YESTER_B.ZIP UPLOADS/OLD.ZIP \
         UPLOADS/HOUR.ZIP UPLOADS/TWODAYS2.ZIP GAMES/GAME.ZIP GAMES/GAMEOLD.ZIP; do
  truncate -s $size $f
  size=$((size + 100))
done
touch -d @$((now - 2 * day)) UPLOADS/TWODAYS1.ZIP UPLOADS/TWODAYS2.ZIP
touch -d @$((now - day)) UPLOADS/YESTER_A.ZIP UPLOADS/YESTER_B.ZIP
touch -d @$((now - 30 * day)) UPLOADS/OLD.ZIP
touch -d @$((now - 3600)) UPLOADS/HOUR.ZIP
touch -d @$((now - 10 * day)) GAMES/GAME.ZIP
touch -d @$((now - 365 * day)) GAMES/GAMEOLD.ZIP
