bash "$(dirname "$0")/../../make_area_from_list.sh" "$REALDATA/files_bbs_dialects/files_bbs-night_owl_7-1992.bbs" AREA
