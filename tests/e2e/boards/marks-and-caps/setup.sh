for f in A B C D E F G; do printf %s "$f" > AREA/$f.ZIP; done
