-- @params:
-- Vehicle makes that parts are listed for.
SELECT DISTINCT MARKA FROM TB_ARAC ORDER BY MARKA;
