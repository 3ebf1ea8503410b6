# What the site must leave alone: the sysop's own page and the configuration.
[ "$(cat SITE/about.html)" = "my own page" ] || { echo "SITE/about.html changed"; exit 1; }
grep -q '^HTMLDIR SITE' COLOR.CFG || { echo "COLOR.CFG changed"; exit 1; }
