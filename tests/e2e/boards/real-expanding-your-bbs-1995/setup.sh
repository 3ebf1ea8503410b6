bash "$(dirname "$0")/../../make_area_from_list.sh" "$REALDATA/files_bbs_dialects/files_bbs-expanding_your_bbs-david_wolfe-1995.bbs" AREA
